"""Each constant physics states is the reference value rounded to the digits
it is written with ("3×10⁸ m/s" is c to one significant figure), the reference
being what GNU units computes from /usr/share/units/definitions.units.

usage: check_constants.py TABLES_DIR
"""
import csv
import math
import re
import subprocess
import sys
from pathlib import Path

SUPERSCRIPTS = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789-")

# (where the value is written, the text that names it, the units expression of
# the reference value). A table row is found by its question; a wording by the
# "name = value unit" it states. The written unit is the one compared in.
TABLE_CONSTANTS = [
    ("sound_light8.tsv", "真空中的光速", "c"),
    # The textbook's speed of sound is for air at 15 ℃; units gives it at 0 ℃,
    # and it grows with the square root of the absolute temperature.
    ("sound_light8.tsv", "15 ℃ 时声音在空气中的传播速度", "mach * sqrt(288.15/273.15)"),
    ("astro11.tsv", "引力常量 G 的数值", "G"),
    ("elec9.tsv", "1 kW·h 的电能换算成焦耳", "kWh"),
    ("thermal9.tsv", "水的比热容", "water_specificheat"),
]
WORDING_CONSTANTS = [
    ("c", "c"),
    ("g", "gravity"),
    ("c水", "water_specificheat"),
    ("ρ水", "water / gravity"),
]

# The written unit in units' syntax: m/s² → m/s^2, J/(kg·℃) → J/(kg K) (a
# temperature step of 1 ℃ is one of 1 K).
UNIT_SPELLINGS = str.maketrans({"²": "^2", "³": "^3", "·": " ", "℃": "K"})


def reference(expression, unit):
    out = subprocess.run(["units", "-t", expression, unit], check=True, capture_output=True,
                         text=True).stdout.strip()
    return float(out)


def written(text):
    """The number a text such as "6.67×10⁻¹¹ N·m²/kg²" begins with, and half a
    unit of its last significant digit (a whole number's trailing zeros are not
    significant: 340 is good to ±5)."""
    match = re.match(r"([0-9]+(?:\.[0-9]+)?)(?:×10([⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+))? ?([^，）]*)", text)
    if not match:
        raise ValueError(f"no number in {text!r}")
    mantissa, power = match.group(1), match.group(2)
    exponent = int(power.translate(SUPERSCRIPTS)) if power else 0
    if "." in mantissa:
        step = 10.0 ** -len(mantissa.split(".")[1])
    else:
        step = 10.0 ** (len(mantissa) - len(mantissa.rstrip("0"))) if mantissa.rstrip("0") else 1.0
    unit = match.group(3).strip().translate(UNIT_SPELLINGS)
    if not unit:
        raise ValueError(f"no unit in {text!r}")
    return float(mantissa) * 10.0 ** exponent, step / 2 * 10.0 ** exponent, unit


def main():
    tables = Path(sys.argv[1])
    failures, checked = [], 0

    def check(where, text, expression):
        nonlocal checked
        value, half, unit = written(text)
        truth = reference(expression, unit)
        checked += 1
        if abs(value - truth) > half * (1 + 1e-9):
            failures.append(f"{where}: {text} is not {truth:g} {unit} to the digits written")

    for name, question, expression in TABLE_CONSTANTS:
        with open(tables / name, encoding="utf-8") as table:
            rows = [row for row in csv.reader(table, delimiter="\t") if row and row[0] == question]
        if len(rows) != 1:
            failures.append(f"{name}: expected one row {question!r}, found {len(rows)}")
            continue
        check(f"{name} {question}", rows[0][1], expression)

    with open(tables / "wordings.tsv", encoding="utf-8") as table:
        wordings = [row[1] for row in csv.reader(table, delimiter="\t") if len(row) > 1]
    for symbol, expression in WORDING_CONSTANTS:
        pattern = re.compile(r"(?<![\w])" + re.escape(symbol) + r" = ([0-9.]+(?:×10[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)? ?[^，）]*)")
        found = [(text, m.group(1)) for text in wordings for m in pattern.finditer(text)]
        if not found:
            failures.append(f"wordings.tsv: no wording states {symbol}")
        for text, value in found:
            check(f"wordings.tsv {text}", value, expression)

    for failure in failures:
        print(failure)
    print(f"physics constants: {checked - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
