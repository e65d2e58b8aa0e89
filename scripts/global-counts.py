#!/usr/bin/env python3
"""How much global state the game keeps, and how wide the play controller's face is.

  scripts/global-counts.py [--root DIR]

Counts, over the game folders (not engine/, platform/ or tests/):
- static instances: static members named ins, instance or THIS (the single
  instances), and how often `Class::name` is read, in the game and in tests;
- mutable statics: static variables that are neither const nor constexpr;
- reset hooks: registrations with EngineStatics::OnReset, engine included;
- GameController: its bases, and the public fields, reference aliases and
  methods its header declares.
The header parse is by lines: it is meant for trends between two commits, not
for exact figures. Upward includes and rebuild costs: scripts/include-cost.py.
"""
import argparse
import os
import re
import subprocess

GAME = ["core", "content", "ui", "progression", "modes", "online", "misc", "app"]
STATIC_VAR = re.compile(r"^\s*static\s+(inline\s+)?[A-Za-z_:<>,\s*&]+?[\s*&]([A-Za-z_]\w*)\s*(=[^;(]*|\{[^;]*\})?;")
INSTANCE = re.compile(r"\b(ins|instance|THIS)\b")


def tracked(root, folders, suffixes=(".h", ".cpp")):
    out = subprocess.run(["git", "-C", root, "ls-files", "--", *folders], capture_output=True, text=True).stdout
    return [f for f in out.split() if f.endswith(suffixes)]


def lines_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def statics(root):
    instances, mutable = set(), 0
    for path in tracked(root, GAME):
        cls = None
        for line in lines_of(root, path):
            m = re.match(r"^(class|struct)\s+(\w+)\b[^;]*$", line)
            if m:
                cls = m.group(2)
            v = STATIC_VAR.match(line)
            if not v or re.search(r"\b(const|constexpr)\b", line):
                continue
            mutable += 1
            if cls and path.endswith(".h") and INSTANCE.fullmatch(v.group(2)):
                instances.add((cls, v.group(2)))
    return instances, mutable


def reads(root, instances, folders):
    pattern = re.compile(r"\b(" + "|".join(sorted({c for c, _ in instances})) + r")::(ins|instance|THIS)\b")
    n = 0
    for path in tracked(root, folders):
        for line in lines_of(root, path):
            n += sum(1 for m in pattern.finditer(line) if (m.group(1), m.group(2)) in instances)
    return n


def declarators(line):
    """The names a field line declares: `int a, b = 2;` is two."""
    depth, names = 0, 1
    for ch in line:
        if ch in "<({[":
            depth += 1
        elif ch in ">)}]":
            depth -= 1
        elif ch == "," and depth == 0:
            names += 1
    return names


def controller_face(root):
    text = lines_of(root, "core/play/controller/GameController.h")
    head = " ".join(text[text.index(next(l for l in text if l.startswith("class GameController :"))):][:20])
    bases = len(re.findall(r"public\s+\w+", head.split("{")[0]))
    fields = aliases = methods = 0
    section, depth, inside = None, 0, False
    for line in text:
        if line.startswith("class GameController :"):
            inside, depth = True, 0
        if not inside:
            continue
        s = line.strip()
        if depth == 1 and re.match(r"^(public|protected|private):", s):
            section = s.split(":")[0]
        elif depth == 1 and section == "public" and s and not s.startswith(("//", "using", "friend", "static constexpr")):
            if "(" in s.split("=")[0]:
                methods += 1
            elif s.endswith(";"):
                names = declarators(s)
                fields += names
                aliases += names if re.search(r"&\s*\w+\s*=", s) else 0
        depth += line.count("{") - line.count("}")
        if inside and depth <= 0 and "}" in line:
            break
    return bases, fields, aliases, methods


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    root = ap.parse_args().root
    instances, mutable = statics(root)
    hooks = sum(len(re.findall(r"EngineStatics::OnReset\(", "\n".join(lines_of(root, p))))
                for p in tracked(root, GAME + ["engine", "platform"]))
    bases, fields, aliases, methods = controller_face(root)
    print(f"static instances: {len(instances)}")
    print(f"  reads in the game: {reads(root, instances, GAME)}; with tests: {reads(root, instances, GAME + ['tests'])}")
    level = {("LevelController", "ins")}
    print(f"  of those, LevelController::ins: {reads(root, level, GAME)}; with tests: {reads(root, level, GAME + ['tests'])}")
    print(f"mutable statics: {mutable}")
    print(f"reset hooks: {hooks}")
    print(f"GameController: {bases} bases, {fields} public fields ({aliases} reference aliases), {methods} public methods")


if __name__ == "__main__":
    main()
