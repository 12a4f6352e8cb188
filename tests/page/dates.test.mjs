// The page's calendar-date check and the test override of the date.
import assert from "node:assert/strict";
import test from "node:test";

import { dayOverride, isDate, localDay } from "../../page/dates.js";

test("a calendar date is YYYY-MM-DD of a real day between 2000 and 2199", () => {
  const cases = [
    ["2026-12-16", true],
    ["2024-02-29", true],
    ["2000-02-29", true],
    ["2100-02-29", false],
    ["2026-02-29", false],
    ["2026-04-31", false],
    ["2026-13-01", false],
    ["2026-00-10", false],
    ["2026-01-00", false],
    ["1999-12-31", false],
    ["2200-01-01", false],
    ["2026-1-5", false],
    ["2026-01-05T00:00", false],
    [" 2026-01-05", false],
    ["", false],
    [20260105, false],
    [null, false],
  ];
  for (const [value, expected] of cases) assert.equal(isDate(value), expected, String(value));
});

test("the local date pads month and day", () => {
  assert.equal(localDay(new Date(2026, 0, 5, 23, 59)), "2026-01-05");
  assert.equal(localDay(new Date(2026, 11, 31, 0, 0)), "2026-12-31");
});

test("?today= overrides the date only with a calendar date", () => {
  const cases = [
    ["?today=2026-12-16", "2026-12-16"],
    ["?seed=3&today=2024-02-29", "2024-02-29"],
    ["?today=2026-02-30", null],
    ["?today=", null],
    ["?seed=3", null],
    ["", null],
  ];
  for (const [search, expected] of cases) assert.equal(dayOverride(search), expected, search);
});
