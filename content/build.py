#!/usr/bin/python3
"""Builds the game's data folder from the sources in content/.

Every folder here that has a jobs.py offers its jobs through `jobs()`. Finished files are kept in a cache under the
hash of their recipe, so a change rebuilds only what it feeds.
"""

import argparse
import importlib
import json
import multiprocessing
import os
import shutil
import sys
from pathlib import Path

from pipeline import CONTENT, ContentError

# Jobs hold closures, which can't be sent to a worker: the forked workers find them here, by their cached file.
_pending = {}


def collect(prefix):
    jobs = {}
    for script in sorted(CONTENT.glob("*/jobs.py")):
        for job in importlib.import_module(f"{script.parent.name}.jobs").jobs():
            if jobs.setdefault(job.output, job) is not job:
                raise ContentError(script, 1, f"{job.output} is made twice")
    return [job for job in jobs.values() if job.output.startswith(prefix)]


def cached(cache, job):
    return cache / (job.key() + Path(job.output).suffix)


def find_pending(cache, job):
    target = cached(cache, job)
    if target not in _pending and not target.exists():
        _pending[target] = job
        for need in job.needs():
            find_pending(cache, need)
    return target


def make(target):
    job = _pending[target]
    scratch = target.with_name(f"{os.getpid()}-{target.name}")
    try:
        job.make(scratch, *(cached(target.parent, need) for need in job.needs()))
        scratch.replace(target)
    except RuntimeError as error:
        raise ContentError(job.output, 1, str(error)) from None
    return target


def make_pending(cache, workers):
    waiting, total = set(_pending), len(_pending)
    with multiprocessing.get_context("fork").Pool(workers) as pool:
        while waiting:
            ready = [target for target, job in _pending.items()
                     if target in waiting and not any(cached(cache, need) in waiting for need in job.needs())]
            for target in pool.imap_unordered(make, ready):
                waiting.remove(target)
                report(total - len(waiting), total, _pending[target].output)


def report(done, total, name):
    if sys.stdout.isatty():
        print(f"\r\033[K[content {done}/{total}] {name}", end="\n" if done == total else "", flush=True)
    elif done % 200 == 0 or done == total:
        print(f"[content {done}/{total}]", flush=True)


def install(files, output, prefix):
    """Copies what changed into the data folder and removes what no job makes any more."""
    manifest = output / ".manifest.json"
    installed = json.loads(manifest.read_text()) if manifest.exists() else {}
    for name in [name for name in installed if name.startswith(prefix) and name not in files]:
        (output / name).unlink(missing_ok=True)
        del installed[name]
    for name, source in files.items():
        target = output / name
        if installed.get(name) != source.name or not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
            installed[name] = source.name
    manifest.write_text(json.dumps(installed))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=CONTENT.parent / "build" / "data")
    parser.add_argument("--cache", type=Path, default=os.environ.get("MORVEX_CONTENT_CACHE"),
                        help="where finished files are kept (default: beside the output)")
    parser.add_argument("--only", default="", metavar="PREFIX", help="build only the files whose path starts so")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", os.cpu_count())))
    options = parser.parse_args()
    cache = options.cache or options.output.parent / "content-cache"
    for folder in (cache, options.output):
        folder.mkdir(parents=True, exist_ok=True)
    try:
        files = {job.output: find_pending(cache, job) for job in collect(options.only)}
        make_pending(cache, options.jobs)
    except ContentError as error:
        sys.exit(str(error))
    install(files, options.output, options.only)


if __name__ == "__main__":
    main()
