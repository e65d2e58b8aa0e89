#!/usr/bin/env python3
"""Compiles each of the project's headers alone, with its folder's own flags.

  scripts/headers-alone.py TREE [--jobs N] [--folder F]... [HEADER...]

TREE is a configured build tree (its compile_commands.json gives the flags;
nothing needs to be built, but the generated headers such as the build's
version stamp must exist, so configure it first). Each header is compiled as
the only include of an empty source with the flags of a source in the same
top folder, checking syntax only. A header that compiles only after another
one has been included fails here, and with unity batches off it fails the
build of some source that happens to include it first. Prints each failing
header with the compiler's first error and exits non-zero when one fails.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

FOLDERS = ["engine", "platform", "base", "content", "core", "misc", "online", "progression", "ui", "modes", "app",
           "server"]


def flags_of(entry):
    """The command's arguments without its source, output and compile-only flags."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out, skip = [], False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a == entry["file"] or a.endswith((".cpp", ".cxx", ".cc")):
            continue
        out.append(a)
    return args[0], out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tree")
    ap.add_argument("headers", nargs="*", help="headers to check, relative to the root (default: all)")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--folder", action="append", default=[], help="check only these top folders")
    a = ap.parse_intermixed_args()
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    entries = json.load(open(os.path.join(a.tree, "compile_commands.json")))

    # A header is compiled with the flags of a source in its own folder, or
    # the nearest folder above it with one: that source's library gives the
    # include paths, defines and warnings the header is written against. A
    # unity batch stands for each of the sources it includes.
    command = {}
    for e in entries:
        path = os.path.normpath(os.path.join(e["directory"], e["file"]))
        sources = [path]
        if "/Unity/" in path:
            sources = [os.path.normpath(m.group(1)) for line in open(path)
                       if (m := re.match(r'#include "(.*)"', line.strip()))]
        for src in sources:
            rel = os.path.relpath(src, root)
            if rel.split("/")[0] in FOLDERS:
                command.setdefault(os.path.dirname(rel), (e["directory"], *flags_of(e)))

    def command_for(header):
        d = os.path.dirname(header)
        while d and d not in command:
            d = os.path.dirname(d)
        if d:
            return command[d]
        # A folder with headers only: any command of its top folder.
        top = header.split("/")[0]
        return next((c for k, c in command.items() if k.split("/")[0] == top), None)

    folders = a.folder or FOLDERS
    headers = a.headers or sorted(
        os.path.relpath(os.path.join(d, n), root) for f in folders for d, _, names in os.walk(os.path.join(root, f))
        for n in names if n.endswith(".h"))

    def check(header):
        found = command_for(header)
        if not found:
            return header, "no compile command for its folder"
        directory, compiler, flags = found
        with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as src:
            src.write(f'#include "{header}"\n')
        try:
            r = subprocess.run([compiler, *flags, "-fsyntax-only", src.name],
                               cwd=directory, capture_output=True, text=True)
        finally:
            os.unlink(src.name)
        if r.returncode == 0:
            return header, None
        first = next((l for l in r.stderr.splitlines() if "error" in l), r.stderr.strip().splitlines()[-1:])
        return header, first

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for header, error in pool.map(check, headers):
            if error:
                failed += 1
                print(f"{header}: {error}")
    print(f"{len(headers) - failed} of {len(headers)} headers compile alone")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
