"""The buttons that a driver's `state` offers, found by the names that a journey gives them."""


def find_button(state, name):
    """As the driver names them: "Panel/CloseButton" is a CloseButton somewhere inside a Panel, and a name that starts
    with "/" is a whole path. None if the screen offers no such button."""
    *ancestors, last = name.split("/")

    def named(path):
        if name.startswith("/"):
            return path == name
        *above, own = path.split("/")
        for ancestor in reversed(ancestors):
            while above and above[-1] != ancestor:
                above.pop()
            if not above:
                return False
            above.pop()
        return own == last

    return next((button for button in state["buttons"] if named(button["path"])), None)
