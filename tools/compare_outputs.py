#!/usr/bin/env python3
"""Runs a fixed set of engine commands against two quillo-cli binaries and
prints every call whose output differs, to show that a restructuring changed
no output. Usage: tools/compare_outputs.py OLD_CLI NEW_CLI [--quick]"""
import json, re, subprocess, sys, os
from concurrent.futures import ThreadPoolExecutor

old, new = sys.argv[1], sys.argv[2]
quick = "--quick" in sys.argv

def call(cli, name, args):
    if name == "worksheet-file":
        import tempfile
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "sheet.html")
            p = subprocess.run([cli, "worksheet", *args, "--out", out], capture_output=True, text=True)
            body = open(out, encoding="utf-8").read() if os.path.exists(out) else ""
            return f"rc={p.returncode}\n{p.stdout.replace(out, 'OUT')}\n{p.stderr}\n{body}"
    p = subprocess.run([cli, "call", name, "-"], input=json.dumps(args, ensure_ascii=False),
                       capture_output=True, text=True)
    return f"rc={p.returncode}\n{p.stdout}\n{p.stderr}"

catalog = json.loads(subprocess.run([old, "call", "catalog", "{}"], capture_output=True, text=True).stdout)
calls = [("catalog", {})]
seeds = [1, 7] if not quick else [3]
for s in catalog["subjects"]:
    for ed in s["editions"]:
        for g in ed["grades"]:
            for t in g["types"]:
                for seed in seeds:
                    calls.append(("generate", {"subject": s["key"], "edition": ed["value"], "grade": g["value"],
                                               "typeKeys": [t["key"]], "count": 6, "seed": seed}))
            calls.append(("generate", {"subject": s["key"], "edition": ed["value"], "grade": g["value"],
                                       "count": 12, "seed": 11}))
            for qt in ["mix", "choice", "judge", "blank"]:
                for tier in ([0, 1, 2, 3] if not quick else [0]):
                    for seed in seeds:
                        calls.append(("build_quiz", {"subject": s["key"], "edition": ed["value"], "grade": g["value"],
                                                     "tier": tier, "count": 15, "quizType": qt, "seed": seed}))
            calls.append(("gen_one", {"subject": s["key"], "edition": ed["value"], "grade": g["value"],
                                      "tier": 0, "count": 10, "seed": 5}))
    for g in ["g1", "g4", "g7", "g10", "g12"]:
        calls.append(("worksheet", {"subject": s["key"], "grade": g, "count": 20, "seed": 42, "date": "2026-12-18"}))
for g in catalog["mixedGrades"]:
    gv = g["value"] if isinstance(g, dict) else g
    for qt in ["mix", "choice", "judge", "blank"]:
        for seed in seeds:
            calls.append(("build_quiz", {"subject": "mixed", "grade": gv, "count": 20, "quizType": qt, "seed": seed}))
    calls.append(("worksheet", {"subject": "mixed", "grade": gv, "count": 20, "seed": 9, "date": "2026-12-18"}))
for subj, grade in [("math", "g3"), ("math", "g9"), ("chinese", "g2"), ("mixed", "g8")]:
    calls.append(("worksheet-file", ["--subject", subj, "--grade", grade, "--count", "30", "--seed", "5", "--date", "2026-12-18"]))
# check_answer over the grading tests' rows, each asked as every item type
src = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/unit/engine/grading_test.cpp"),
           encoding="utf-8").read()
for m in re.finditer(r'\{("(?:[^"\\]|\\.)*"),\s*("(?:[^"\\]|\\.)*"),\s*(true|false)\}', src):
    exp, inp = (json.loads(x.replace("\\u", "\\u")) for x in (m.group(1), m.group(2)))
    for typ in ["blank", "choice", "judge"]:
        calls.append(("check_answer", {"item": {"type": typ, "answer": exp}, "user": inp}))

def both(c):
    name, args = c
    return c, call(old, name, args), call(new, name, args)

diffs = 0
with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "3"))) as pool:
    for (name, args), a, b in pool.map(both, calls):
        if name == "catalog" and a != b:
            # The catalog may gain per-subject card fields; compare the rest.
            try:
                ja, jb = json.loads(a.split("\n")[1]), json.loads(b.split("\n")[1])
                for s in jb["subjects"]:
                    s.pop("emoji", None); s.pop("blurb", None)
                if ja == jb:
                    print("catalog: same apart from the subjects' emoji/blurb fields")
                    continue
            except Exception:
                pass
        if a != b:
            diffs += 1
            if diffs <= 20:
                print(f"DIFF {name} {json.dumps(args, ensure_ascii=False)}\n  old: {a[:300]!r}\n  new: {b[:300]!r}")
print(f"{len(calls)} calls compared, {diffs} differ")
sys.exit(1 if diffs else 0)
