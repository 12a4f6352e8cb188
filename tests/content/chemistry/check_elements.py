"""Every element row: its number and symbol as the reference has them, and the
school relative atomic mass within rounding of the reference mass (Cl 35.5)."""
import csv
import sys
import xml.etree.ElementTree as ET

CML = "{http://www.xml-cml.org/schema}"


def reference(path):
    elements = {}
    for atom in ET.parse(path).getroot().iter(CML + "atom"):
        fields = {}
        for child in atom:
            key = child.get("dictRef")
            fields[key] = child.get("value") if child.tag == CML + "label" else child.text
        elements[fields["bo:symbol"]] = (int(fields["bo:atomicNumber"]), float(fields["bo:mass"]))
    return elements


def main(xml_path, table_path):
    known = reference(xml_path)
    faults = []
    with open(table_path, encoding="utf-8") as table:
        rows = list(csv.reader(table, delimiter="\t"))
    for line, row in enumerate(rows[1:], start=2):
        number, symbol, mass = int(row[0]), row[1], float(row[3])
        if symbol not in known:
            faults.append(f"{table_path}:{line}: unknown symbol {symbol}")
            continue
        true_number, true_mass = known[symbol]
        if number != true_number:
            faults.append(f"{table_path}:{line}: {symbol} is number {true_number}, not {number}")
        if abs(mass - true_mass) > 0.5:
            faults.append(f"{table_path}:{line}: {symbol} weighs {true_mass}, not {mass}")
    for fault in faults:
        print(fault)
    print(f"elements: {len(rows) - 1} rows checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
