"""Usage: python3 tools/check_includes.py SOURCE_FOLDER VISIBLE_FOLDER LIBRARY...

The build lets a library's files see only the headers in VISIBLE_FOLDER/LIBRARY, but a header that no file of its own
library includes is never compiled there. So this holds every file below SOURCE_FOLDER to what the lowest of the
LIBRARIES (given from the lowest up) that sees it may include, and prints each include that climbs."""

import posixpath
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def seen_by(visible: Path, library: str, relative: str) -> bool:
    return (visible / library / relative).exists()


def climbs(source: Path, visible: Path, libraries: list[str]) -> list[str]:
    found = []
    for path in sorted(source.rglob("*")):
        # Every file, as a header may include a piece of another suffix.
        if not path.is_file() or path.name == "CMakeLists.txt":
            continue
        relative = path.relative_to(source).as_posix()
        owner = next((library for library in libraries if seen_by(visible, library, relative)), None)
        if owner is None:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, angled = match.groups()
            # A folder of links is left by "..", which the compiler follows into the real folder above it.
            wanted = posixpath.normpath(quoted or angled)
            # Brackets also find the system's headers; only those of the source folder are held to the layers.
            if angled and not (source / wanted).is_file():
                continue
            leaves = wanted.startswith(("../", "/"))
            if leaves or not seen_by(visible, owner, wanted):
                found.append(f"{relative}:{number}: {owner} may not include \"{quoted or angled}\"")
    return found


def main() -> int:
    found = climbs(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:])
    print("\n".join(found) if found else f"No include climbs a layer ({', '.join(sys.argv[3:])}).")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
