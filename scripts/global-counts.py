#!/usr/bin/env python3
"""How much global state the game keeps, and how wide the play controller's face is.

  scripts/global-counts.py [--root DIR]

Counts, over the game folders (not engine/, platform/ or tests/):
- static instances: the game's classes read as single instances
  (`Class::ins`, `::instance`, `::THIS`, `::Instance()`), and how often,
  in the game and in tests;
- mutable statics: static variables that are neither const nor constexpr;
- reset hooks: registrations with EngineStatics::OnReset, engine included;
- routes to the running play: the global entry points that hand out the
  play now running (its controller, clock, hosts), and how often the game
  uses each, outside the file that declares it (a route its file no longer
  declares is gone); the wrappers over them (service calls that answer the
  running play's parts) are counted apart, and so are the parts that ask
  their ancestors for the play instead;
- GameController: its bases, and the public fields, reference aliases and
  methods its header declares, and the fields and aliases of the PlayState
  it is built over (all public through it).
The header parse reads declarations (one wrapped over lines is one); it is
meant for trends between two commits, not for exact figures. Upward includes
and rebuild costs: scripts/include-cost.py.
"""
import argparse
import os
import re
import subprocess

GAME = ["base", "core", "content", "ui", "progression", "modes", "online", "misc", "app"]
# name -> (pattern of a use, the file that declares it)
ROUTES = {
    "GameController::THIS": (r"\bGameController::THIS\b", "core/play/controller/GameController.h"),
    "GameStatic::ins": (r"\bGameStatic::ins\b", "core/play/level/GameStatic.h"),
    "GameStatic::GameControllerAs": (r"\bGameStatic::GameControllerAs\b", "core/play/level/GameStatic.h"),
    "RunningPlay": (r"\bRunningPlay::\w+", "core/play/session/RunningPlay.h"),
    "INoteHost::Running": (r"\bINoteHost::Running\b", "core/notes/INoteHost.h"),
    "IPlayScreenHosts::current": (r"\bIPlayScreenHosts::current\b", "core/play/ui/PlayScreenLinks.h"),
    "IScoringPlayControllerSource::current": (r"\bIScoringPlayControllerSource::current\b",
                                              "core/scoring/ScoringPlay.h"),
    "SongClock::Running": (r"\bSongClock::Running\b", "core/timing/SongClock.h"),
}
WRAPPERS = {
    "PlayScreenServices::Host": r"\bPlayScreenServices::Host\(",
    "ScoringPlay::Controller": r"\bScoringPlay::Controller\(",
    "PlayPanelServices::RevivalController/ReplayController": r"\bPlayPanelServices::(Revival|Replay)Controller\(",
}
# The play handed down the scene tree: a part asking its ancestors.
TREE = (r"\bDependencies::Find<|\b(RevivalAbove|ReplayAbove)\(|\bPlayScreenServices::(HostAbove|PreGameOverHostAbove)\("
        r"|\bScoringPlay::ControllerAbove\(|\bIMusicLoopMode::Above\(")
STATIC_VAR = re.compile(r"^\s*static\s+(inline\s+)?[A-Za-z_:<>,\s*&]+?[\s*&]([A-Za-z_]\w*)\s*(=[^;(]*|\{[^;]*\})?;")
# A single instance read: Class::ins, ::instance, ::THIS or ::Instance().
INSTANCE_READ = re.compile(r"\b([A-Z]\w*)::(ins|instance|THIS|Instance)\b(?!\s*=[^=])")


def tracked(root, folders, suffixes=(".h", ".cpp")):
    out = subprocess.run(["git", "-C", root, "ls-files", "--", *folders], capture_output=True, text=True).stdout
    return [f for f in out.split() if f.endswith(suffixes)]


def lines_of(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def statics(root):
    """The single instances read in the game, and the count of mutable statics."""
    declared, mutable = set(), 0
    for path in tracked(root, GAME):
        for line in lines_of(root, path):
            m = re.match(r"^\s*(class|struct)\s+(\w+)\b", line)
            if m:
                declared.add(m.group(2))
            v = STATIC_VAR.match(line)
            if v and not re.search(r"\b(const|constexpr)\b", line):
                mutable += 1
    read = set()
    for path in tracked(root, GAME):
        for line in lines_of(root, path):
            read.update(INSTANCE_READ.findall(line))
    return {(c, n) for c, n in read if c in declared}, mutable


def reads(root, instances, folders):
    n = 0
    for path in tracked(root, folders):
        for line in lines_of(root, path):
            n += sum(1 for m in INSTANCE_READ.findall(line) if m in instances)
    return n


def declares(root, home, name):
    """Whether the route's declaring file still names each part of it."""
    path = os.path.join(root, home)
    if not os.path.exists(path):
        return False
    text = "\n".join(lines_of(root, home))
    return all(re.search(r"\b" + re.escape(part) + r"\b", text) for part in name.split("::"))


def uses(root, pattern, skip=None):
    """(uses, files) of a pattern over the game folders, comments left out."""
    rx, n, files = re.compile(pattern), 0, 0
    for path in tracked(root, GAME):
        if path == skip:
            continue
        here = sum(len(rx.findall(line.split("//")[0])) for line in lines_of(root, path))
        n += here
        files += 1 if here else 0
    return n, files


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


def without_templates(text):
    """The text with its template arguments taken out: `std::function<void(int)> f` reads as `std::function f`."""
    while True:
        shorter = re.sub(r"<[^<>;{}]*>", "", text)
        if shorter == text:
            return text
        text = shorter


def members(lines, head, section):
    """(access, declaration) for each declaration at the top of the body of the
    class or struct whose head line starts with `head`, a declaration wrapped
    over several lines read as one; bodies, nested types and comments left out."""
    depth, inside, buf = 0, False, ""
    for line in lines:
        if not inside:
            if not line.startswith(head):
                continue
            inside = True
        code = line.split("//")[0].strip()
        opened = depth
        depth += code.count("{") - code.count("}")
        if opened == 0:  # the head itself, up to its opening brace
            if depth > 0:
                continue
            if "{" not in code:
                depth = 0
                continue
        if opened == 1 and not buf and re.match(r"^(public|protected|private):", code):
            section = code.split(":")[0]
            continue
        if opened == 1:
            buf = f"{buf} {code}".strip()
            balanced = buf.count("(") == buf.count(")")
            if depth > 1 and balanced:  # a body or a braced initialiser opens
                yield section, buf
                buf = ""
            elif depth == 1 and balanced and buf.endswith((";", "}")):
                yield section, buf
                buf = ""
        elif depth <= 1:
            buf = ""
        if depth <= 0:
            return


def face(lines, head, section):
    """(public fields, reference aliases, public methods) of one class or struct."""
    fields = aliases = methods = 0
    for access, decl in members(lines, head, section):
        if access != "public" or not decl or decl.startswith(("using", "friend", "static constexpr", "typedef")):
            continue
        if re.match(r"^(template|enum|struct|class|union)\b", decl):  # a nested type or a member template
            continue
        plain = without_templates(decl)
        if "(" in plain.split("=")[0].split("{")[0]:
            methods += 1
        else:
            names = declarators(plain.split("{")[0] if "=" not in plain else plain)
            fields += names
            aliases += len(re.findall(r"&\s*\w+\s*=", plain))
    return fields, aliases, methods


def controller_face(root):
    text = lines_of(root, "core/play/controller/GameController.h")
    head = " ".join(text[text.index(next(l for l in text if l.startswith("class GameController :"))):][:20])
    bases = len(re.findall(r"public\s+\w+", head.split("{")[0]))
    fields, aliases, methods = face(text, "class GameController :", None)
    # The state it is built over is public through it.
    state = face(lines_of(root, "core/play/controller/PlayState.h"), "struct PlayState", "public")
    return bases, (fields, aliases, methods), state


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    root = ap.parse_args().root
    instances, mutable = statics(root)
    hooks = sum(len(re.findall(r"EngineStatics::OnReset\(", "\n".join(lines_of(root, p))))
                for p in tracked(root, GAME + ["engine", "platform"]))
    bases, (fields, aliases, methods), (stateFields, stateAliases, _) = controller_face(root)
    print(f"static instances: {len(instances)}")
    print(f"  reads in the game: {reads(root, instances, GAME)}; with tests: {reads(root, instances, GAME + ['tests'])}")
    level = {("LevelController", "ins")}
    print(f"  of those, LevelController::ins: {reads(root, level, GAME)}; with tests: {reads(root, level, GAME + ['tests'])}")
    print(f"mutable statics: {mutable}")
    live = {name: (rx, home) for name, (rx, home) in ROUTES.items() if declares(root, home, name)}
    counted = [(name, *uses(root, rx, home)) for name, (rx, home) in live.items()]
    print(f"routes to the running play: {len(counted)}, {sum(n for _, n, _ in counted)} uses")
    for name, n, files in counted:
        print(f"  {name}: {n} uses in {files} files")
    for name in ROUTES.keys() - live.keys():
        print(f"  {name}: gone")
    for name, rx in WRAPPERS.items():
        n, files = uses(root, rx)
        print(f"  wrapper {name}: {n} uses in {files} files")
    n, files = uses(root, TREE)
    print(f"asked down the tree (Dependencies::Find and the lookups over it): {n} uses in {files} files")
    print(f"reset hooks: {hooks}")
    print(f"GameController: {bases} bases, {fields} public fields ({aliases} reference aliases), {methods} public methods")
    print(f"  PlayState under it: {stateFields} public fields ({stateAliases} reference aliases)")


if __name__ == "__main__":
    main()
