"""The packed archive's format: a zip, XORed with a keystream of AES-128 over a little-endian block counter."""

import hashlib
import io
import zipfile

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

BLOCK = 16
KEY_ROUNDS = 100


def packed(entries):
    """PNGs are compressed already. The entries carry no date, so the same pictures give the same archive."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries.items():
            archive.writestr(zipfile.ZipInfo(name), data)
    return buffer.getvalue()


def enciphered(plain, password, name):
    """The key is PBKDF1 with SHA-1, salted with the archive's name."""
    digest = (password + name).encode()
    for _ in range(KEY_ROUNDS):
        digest = hashlib.sha1(digest).digest()
    counters = b"".join(number.to_bytes(BLOCK, "little") for number in range(1, len(plain) // BLOCK + 2))
    keystream = Cipher(algorithms.AES(digest[:BLOCK]), modes.ECB()).encryptor().update(counters)[:len(plain)]
    return (int.from_bytes(plain, "big") ^ int.from_bytes(keystream, "big")).to_bytes(len(plain), "big")
