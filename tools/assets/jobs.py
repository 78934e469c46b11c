"""Jobs, and the incremental, parallel runner for them."""

import hashlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Any, Callable

SOURCES = Path(__file__).resolve().parents[2] / "assets"
MANIFEST = ".manifest.json"
# Checkouts share what they have made through this folder, if someone has created it.
SHARED_RESULTS = Path.home() / ".cache" / "quillmar-assets"


@dataclass(frozen=True)
class Job:
    """One output file, whose bytes are make(recipe). It is made again when the recipe or make's code changes."""

    output: str
    make: Callable[[Any], bytes]
    recipe: Any

    def fingerprint(self):
        return hashlib.sha1(_code_of(self.make.__module__) + repr(self.recipe).encode()).hexdigest()


@cache
def _code_of(module):
    """A digest of a module's source, or of its whole package when a kind of asset has one to itself."""
    file = Path(sys.modules[module].__file__).resolve()
    files = [file] if file.parent == Path(__file__).resolve().parent else sorted(file.parent.glob("*.py"))
    return hashlib.sha1(b"".join(each.read_bytes() for each in files)).digest()


def read_json(path):
    try:
        return json.loads(path.read_text())
    except json.JSONDecodeError as error:
        raise SystemExit(f"{path}: {error}") from None


def as_json(value):
    return json.dumps(value, separators=(",", ":")).encode()


def copy_job(output, file):
    """A job that copies a file as it is."""
    return Job(output, _read_file, (str(file), file.stat().st_mtime_ns))


def _read_file(recipe):
    return Path(recipe[0]).read_bytes()


def _result_of(job):
    if not SHARED_RESULTS.is_dir():
        return job.make(job.recipe)
    shared = SHARED_RESULTS / job.fingerprint()
    if not shared.exists():
        draft = shared.with_suffix(f".{os.getpid()}")
        draft.write_bytes(job.make(job.recipe))
        draft.replace(shared)
    return shared.read_bytes()


def _run(job, folder):
    target = folder / job.output
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(_result_of(job))


def _refuse_namesakes(jobs):
    seen = set()
    for job in jobs:
        if job.output.lower() in seen:
            raise SystemExit(f"Two sources make {job.output} (the game ignores case)")
        seen.add(job.output.lower())


def build(jobs, folder):
    """Brings the folder up to date with the jobs, removing what none of them makes. Returns the exit status."""
    _refuse_namesakes(jobs)
    folder.mkdir(parents=True, exist_ok=True)
    built = read_json(folder / MANIFEST) if (folder / MANIFEST).exists() else {}
    wanted = {job.output: job.fingerprint() for job in jobs}
    for output in built.keys() - wanted.keys():
        (folder / output).unlink(missing_ok=True)

    stale = [job for job in jobs if built.get(job.output) != wanted[job.output] or not (folder / job.output).exists()]
    with ProcessPoolExecutor() as pool:
        runs = [(job, pool.submit(_run, job, folder)) for job in stale]
        failures = [(job, run.exception()) for job, run in runs if run.exception()]
    for job, error in failures:
        print(f"{job.output}: {error}", file=sys.stderr)
        del wanted[job.output]

    (folder / MANIFEST).write_bytes(as_json(wanted))
    print(f"{len(stale) - len(failures)} of {len(jobs)} assets rebuilt")
    return 1 if failures else 0
