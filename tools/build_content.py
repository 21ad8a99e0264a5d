"""Makes the assets folder: everything in content/, plus what the generators write.

A generator is tools/<name>/generate.py, run with the folder to write into. It runs again only when a file changes in
its own folder, or in one of the folders that its inputs.txt lists.
"""
import fcntl
import hashlib
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SHARED_CACHE = os.environ.get("IRONSPIRE_CONTENT_CACHE")  # Lets several checkouts share what was generated.
CACHE = Path(SHARED_CACHE) if SHARED_CACHE else ROOT / "build" / "generated"


def files_below(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file() and "__pycache__" not in path.parts)


def fingerprint(generator):
    inputs = generator / "inputs.txt"
    folders = [generator] + [ROOT / line for line in (inputs.read_text().split() if inputs.exists() else [])]
    digest = hashlib.sha256()
    for folder in folders:
        for path in files_below(folder):
            digest.update(str(path.relative_to(ROOT)).encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()[:16]


def generate(generator):
    """Answers the folder that holds the generator's current output."""
    output = CACHE / f"{generator.name}-{fingerprint(generator)}"
    with open(CACHE / f"{generator.name}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if output.exists():
            return output
        if not SHARED_CACHE:
            for stale in CACHE.glob(f"{generator.name}-*"):
                shutil.rmtree(stale)
        unfinished = output.with_suffix(".unfinished")
        shutil.rmtree(unfinished, ignore_errors=True)
        unfinished.mkdir()
        if subprocess.run([sys.executable, "-B", generator / "generate.py", unfinished], cwd=ROOT).returncode != 0:
            sys.exit(f"tools/{generator.name}/generate.py failed")
        return unfinished.rename(output)


def is_current(source, copy):
    if not copy.exists():
        return False
    return (source.stat().st_size, source.stat().st_mtime_ns) == (copy.stat().st_size, copy.stat().st_mtime_ns)


def mirror(folders, assets):
    sources = {}
    for folder in folders:
        for path in files_below(folder):
            name = path.relative_to(folder)
            if sources.setdefault(name, path) != path:
                sys.exit(f"{name} comes from both {sources[name]} and {path}")
    for path in files_below(assets):
        if path.relative_to(assets) not in sources:
            path.unlink()
    for name, source in sources.items():
        if not is_current(source, assets / name):
            (assets / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, assets / name)


def main():
    assets = Path(sys.argv[1])
    for folder in (assets, CACHE):
        folder.mkdir(parents=True, exist_ok=True)
    generators = sorted(script.parent for script in ROOT.glob("tools/*/generate.py"))
    with ThreadPoolExecutor() as pool:
        outputs = list(pool.map(generate, generators))
    mirror([ROOT / "content", *outputs], assets)


if __name__ == "__main__":
    main()
