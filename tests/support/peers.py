"""What a peer of the server can tell of a connection from its own end."""


def still_open(peer):
    """Whether the server holds the connection still: it has neither closed nor reset it."""
    try:
        peer.setblocking(False)
        return peer.recv(1) != b""
    except BlockingIOError:
        return True
    except OSError:
        return False
