"""Usage: python3 tools/check_includes.py SOURCE_FOLDER VISIBLE_FOLDER LIBRARY...

The build lets a library's files see only the headers in VISIBLE_FOLDER/LIBRARY, but a header that no file of its own
library includes is never compiled there. So this holds every file below SOURCE_FOLDER to what the lowest of the
LIBRARIES (given from the lowest up) that sees it may include, and prints each include that climbs."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def seen_by(visible: Path, library: str, relative: str) -> bool:
    return (visible / library / relative).exists()


def main() -> int:
    source, visible, libraries = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:]
    climbs = []
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(source).as_posix()
        owner = next((library for library in libraries if seen_by(visible, library, relative)), None)
        if owner is None:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and not seen_by(visible, owner, match.group(1)):
                climbs.append(f"{relative}:{number}: {owner} may not include \"{match.group(1)}\"")
    print("\n".join(climbs) if climbs else f"No include climbs a layer ({', '.join(libraries)}).")
    return 1 if climbs else 0


if __name__ == "__main__":
    sys.exit(main())
