#!/usr/bin/env python3
"""How much a touch of a header rebuilds, and how the top folders include each other.

  scripts/include-cost.py TREE [UNITY_TREE] [--header H]... [--top N] [--order A,B,...]

It prints the objects a touch of each of the N most included game headers
rebuilds, the includes between the game folders, and how many of them run
against the folders' order (default: base < content < core < misc < online <
progression < ui < modes < app).

TREE is a configured build tree with one object a source and no precompiled
headers (cmake -DRB_UNITY=OFF -DRB_PCH=OFF; configuring is enough, nothing is
compiled: each source's dependencies come from the preprocessor). UNITY_TREE,
when given, is a configured tree with unity batches (build/dev): a header's
cost is then also counted in batch objects, each batch rebuilt whole when one
of its sources needs it. A Debug tree also precompiles GameObject.h,
Behaviour.h and Ref.h into every library, so there a touch of any header they
pull in rebuilds every object; these counts are of the includes themselves.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

GAME = ["base", "core", "content", "ui", "progression", "modes", "online", "misc", "app"]
# The order the game folders' includes should run in, from the bottom up.
ORDER = ["base", "content", "core", "misc", "online", "progression", "ui", "modes", "app"]


def deps_of(entry, root):
    args = shlex.split(entry["command"])
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a == "-c":
            continue
        out.append(a)
    out += ["-MM", "-MG"]
    text = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True).stdout
    text = text.replace("\\\n", " ")
    files = text.split(":", 1)[1].split() if ":" in text else []
    rel = set()
    for f in files:
        p = os.path.normpath(os.path.join(entry["directory"], f))
        if p.startswith(root + "/"):
            rel.add(p[len(root) + 1:])
    return os.path.relpath(os.path.normpath(entry["file"]), root), rel


def unity_batches(tree):
    home = ""
    for line in open(os.path.join(tree, "CMakeCache.txt")):
        if line.startswith("CMAKE_HOME_DIRECTORY:"):
            home = line.split("=", 1)[1].strip()
    batch_of = {}
    for d, _, names in os.walk(tree):
        if not d.endswith("/Unity"):
            continue
        for n in names:
            if not n.endswith(".cxx"):
                continue
            path = os.path.join(d, n)
            for line in open(path):
                m = re.match(r'#include "(.*)"', line.strip())
                if m:
                    batch_of[os.path.relpath(os.path.normpath(m.group(1)), home)] = path
    return batch_of


def folder_matrix(root):
    files = [os.path.relpath(os.path.join(d, n), root) for top in GAME for d, _, names in os.walk(os.path.join(root, top))
             for n in names if n.endswith((".h", ".cpp", ".inc"))]
    matrix = collections.Counter()
    for f in files:
        src = f.split("/")[0]
        if src not in GAME:
            continue
        for line in open(os.path.join(root, f), errors="replace"):
            m = re.match(r'\s*#\s*include\s*[<"]([a-z]+)/', line)
            if m and m.group(1) in GAME and m.group(1) != src:
                matrix[(src, m.group(1))] += 1
    return matrix


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tree")
    ap.add_argument("unity_tree", nargs="?")
    ap.add_argument("--header", action="append", default=[])
    ap.add_argument("--top", type=int, default=10)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--root", help="the sources measured (default: this repository)")
    ap.add_argument("--order", help="the game folders from the bottom up, comma-separated")
    a = ap.parse_args()
    root = a.root or subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True,
                                    text=True).stdout.strip()
    entries = json.load(open(os.path.join(a.tree, "compile_commands.json")))
    entries = [e for e in entries if os.path.normpath(e["file"]).startswith(root + "/")]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        deps = dict(pool.map(lambda e: deps_of(e, root), entries))
    batch_of = unity_batches(a.unity_tree) if a.unity_tree else {}
    objects = collections.defaultdict(set)
    batches = collections.defaultdict(set)
    for src, hs in deps.items():
        for h in hs:
            objects[h].add(src)
            batches[h].add(batch_of.get(src, src))
    n_obj = len(deps)
    n_batch = len({batch_of.get(s, s) for s in deps})
    game_headers = [h for h in objects if h.endswith(".h") and h.split("/")[0] in GAME]
    top = sorted(game_headers, key=lambda h: -len(objects[h]))[:a.top]
    print(f"objects: {n_obj} sources" + (f", {n_batch} objects in unity batches" if batch_of else ""))
    for h in a.header + [h for h in top if h not in a.header]:
        line = f"{h}: {len(objects[h])} of {n_obj} ({100 * len(objects[h]) / n_obj:.0f}%)"
        if batch_of:
            line += f", batches {len(batches[h])} of {n_batch} ({100 * len(batches[h]) / n_batch:.0f}%)"
        print(line)
    matrix = folder_matrix(root)
    total = sum(matrix.values())
    pairs = {tuple(sorted(k)) for k in matrix}
    both = sum(1 for p in pairs if matrix[p] and matrix[(p[1], p[0])])
    print(f"includes between top folders: {total}; folder pairs including each other: {both} of {len(pairs)}")
    def upward(order):
        rank = {f: i for i, f in enumerate(order)}
        return sum(n for (s, t), n in matrix.items() if rank[t] > rank[s])

    # A folder that does not exist yet (base/) takes no place in the order.
    present = {f for pair in matrix for f in pair}
    order = [f for f in (a.order.split(",") if a.order else ORDER) if f in present or f == "app"]
    print(f"includes against the order {' < '.join(order)}: {upward(order)}")
    for (s, t), n in sorted(matrix.items()):
        print(f"  {s} -> {t}: {n}")


if __name__ == "__main__":
    sys.exit(main())
