#!/usr/bin/env python3
"""One spelling of a manager's accessor: `X::Instance()`.

Rewrites `X::Instance` not followed by `(` into `X::Instance()` for every manager: the
classes named below and every class that derives from SingleInstance<...> in a header.
Safe to run again and again: a rewritten call is followed by `(` and is left alone.

An assignment `X::Instance = ...` (a pointer set by hand, or its definition) cannot be
rewritten; each one is listed and the run fails, to be mended by hand (a manager claims
its instance in Awake through the base).

Usage: tools/house/instance-accessor.py [--check]
   --check  changes nothing; lists the files that would change and fails if any would.
"""
import os
import re
import sys

DIRS = ["core", "field", "progression", "shop", "app", "tools", "tests", "bench", "fuzz"]
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
MANAGERS = [
    "BackendMaster", "CommonCanvas", "AndroidBackKey", "LocalizationManager", "SoundManager",
    "ResourcesMaster", "SaveModel", "StoneDataSaver", "MapSaveModel", "BannerAdManager",
    "EffectCanvas", "UnderEffectCanvas", "Hero", "StonePool", "StoneManager", "TripRunner",
    "ItemRunner", "NewKakinManager",
]

root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
os.chdir(root)


def sources():
    for top in DIRS:
        for base, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for f in sorted(files):
                if f.endswith(SUFFIXES):
                    yield os.path.join(base, f)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


files = list(sources())
derived = re.compile(r"\bpublic\s+(?:game::)?SingleInstance<\s*(\w+)\s*>")
managers = set(MANAGERS)
for f in files:
    if f.endswith((".h", ".hpp")):
        managers.update(derived.findall(read(f)))

names = "|".join(sorted(managers, key=len, reverse=True))
# `X::Instance` as a word, not already called; `UnderEffectCanvas` is not `EffectCanvas`.
bare = re.compile(r"\b(" + names + r")::Instance\b(?!\()")
assignment = re.compile(r"\b(" + names + r")::Instance\s*=(?!=)")

check = "--check" in sys.argv
changed = []
assignments = []
for f in files:
    text = read(f)
    for m in assignment.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        assignments.append(f"{f}:{line}: assigns {m.group(1)}::Instance; claim it in Awake instead")
    new, n = bare.subn(r"\1::Instance()", text)
    if n:
        changed.append((f, n))
        if not check:
            with open(f, "w", encoding="utf-8") as out:
                out.write(new)

for f, n in changed:
    print(f"{f}: {n} {'would change' if check else 'rewritten'}")
for a in assignments:
    print(a)
total = sum(n for _, n in changed)
print(f"instance-accessor: {total} call(s) in {len(changed)} file(s) {'to rewrite' if check else 'rewritten'}, "
      f"{len(assignments)} assignment(s) left", file=sys.stderr)
sys.exit(1 if assignments or (check and changed) else 0)
