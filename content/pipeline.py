"""What the content folders share: a job, which makes one file, and the error that stops the build."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

CONTENT = Path(__file__).resolve().parent


class ContentError(Exception):
    """A fault in a source, reported as `file:line: message`."""

    def __init__(self, source, line, message):
        super().__init__(source, line, message)

    def __str__(self):
        source, line, message = self.args
        return f"{source}:{line}: {message}"


@dataclass
class Job:
    """Makes one file of the data folder.

    `recipe` holds all that the file depends on: values count by their repr, a Path by its file's bytes, another Job
    by its own recipe. `make(target, *needs)` writes the file; it is handed the finished files of the jobs in the
    recipe, in order. A job that is only named in another's recipe is an intermediate and stays out of the data folder.
    """

    output: str
    recipe: list
    make: Callable

    def needs(self):
        return [item for item in self.recipe if isinstance(item, Job)]

    def key(self):
        digest = hashlib.sha256(Path(self.output).suffix.encode())
        for item in self.recipe:
            digest.update(hashlib.sha256(_fingerprint(item, self.output)).digest())
        return digest.hexdigest()


def _fingerprint(item, output):
    if isinstance(item, Job):
        return item.key().encode()
    if not isinstance(item, Path):
        return repr(item).encode()
    if not item.is_file():
        raise ContentError(item, 1, f"missing; {output} is made from it")
    return item.read_bytes()


def copied(source, output):
    return Job(output, [source], lambda target: target.write_bytes(source.read_bytes()))


def written(text, output):
    return Job(output, [text], lambda target: target.write_text(text, encoding="utf-8"))


def run(*command, stdin=None):
    """Runs a tool and returns what it printed; its complaints are shown only if it fails."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
