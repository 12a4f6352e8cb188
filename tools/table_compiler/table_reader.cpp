/*
 * Turns a tab-separated table into C++ source text. The header line becomes a list of Column
 * descriptions, and each later line is checked against them and written as one row initialiser,
 * with list cells moved out into named arrays that the row refers to. The header has to be read
 * first, because rows depend on the columns and their index, and a header failure ends the work
 * before the first row. Row failures are collected instead, so one run reports every bad line.
 * Text is still appended for some failing rows, so the output is usable only when failures is
 * empty.
 */
#include "tools/table_compiler/table_reader.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quillo::tables {

namespace {

// One parsed header cell. The name in checkColumn is not resolved here, as the column it refers to
// may come later in the header.
struct Column {
  std::string name;
  std::string type;  // without the trailing "?" and range
  bool optional = false;
  // Both ends are allowed values; set only for int[A,B].
  std::optional<std::pair<long long, long long>> range;
  std::string checkKind;  // "", "in" or "oneof"
  std::string checkColumn;
};

// Returns at least one part and keeps empty ones: "a||b" gives "a", "" and "b", and "" gives one
// empty part. Rows rely on this, since an empty cell must still count as a cell.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string trim(const std::string& text) {
  auto first = text.find_first_not_of(" ");
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" ");
  return text.substr(first, last - first + 1);
}

// Accepts digits with an optional leading minus, no plus sign. The limit of 17 characters keeps
// the value within long long, so callers can use std::stoll after this without a range error.
bool isInteger(const std::string& text) {
  if (text.empty()) return false;
  std::size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return text.size() < 18;
}

// Needs digits on both sides of the dot: "-0.5" passes, while ".5", "5." and "1.2.3" fail. The
// minus is tested separately for the fraction because isInteger would accept "-5" in "1.-5".
bool isNumber(const std::string& text) {
  auto dot = text.find('.');
  if (dot == std::string::npos) return isInteger(text);
  std::string whole = text.substr(0, dot);
  std::string fraction = text.substr(dot + 1);
  if (whole.empty() || whole == "-") return false;
  return isInteger(whole) && isInteger(fraction) && fraction[0] != '-';
}

// Counts overlapping matches too, so the "in" check refuses "aa" within "aaa" as occurring twice.
std::size_t countOccurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Escapes quotes and backslashes, which would end or alter the literal; other bytes, UTF-8
// included, are copied unchanged.
std::string cLiteral(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Parses one header cell; an empty optional and a reason on failure.
std::optional<Column> parseColumn(const std::string& cell, std::string& reason) {
  auto parts = split(cell, ':');
  if (parts.size() < 2 || parts.size() > 3 || parts[0].empty()) {
    reason = "header cell \"" + cell + "\" is not NAME:TYPE or NAME:TYPE:CHECK";
    return std::nullopt;
  }
  Column column;
  column.name = parts[0];
  std::string type = parts[1];
  // The mark is removed before the range is looked for, so "int[1,5]?" still ends in a bracket
  // when tested below.
  if (!type.empty() && type.back() == '?') {
    column.optional = true;
    type.pop_back();
  }
  if (type.starts_with("int[") && type.back() == ']') {
    // Drops the four characters "int[" and the closing bracket: "int[1,12]" has nine characters,
    // so four are taken from position 4, giving "1,12".
    auto bounds = split(type.substr(4, type.size() - 5), ',');
    if (bounds.size() != 2 || !isInteger(bounds[0]) || !isInteger(bounds[1])) {
      reason = "bad range in \"" + cell + "\"";
      return std::nullopt;
    }
    column.range = std::make_pair(std::stoll(bounds[0]), std::stoll(bounds[1]));
    type = "int";
  }
  static const std::vector<std::string> known = {"text",  "int",  "number", "bool",
                                                 "grade", "list", "ints"};
  bool isKnown = false;
  for (const auto& name : known) isKnown = isKnown || name == type;
  if (!isKnown) {
    reason = "unknown column type \"" + parts[1] + "\"";
    return std::nullopt;
  }
  column.type = type;
  if (parts.size() == 3) {
    const std::string& check = parts[2];
    auto open = check.find('(');
    // An empty check has no bracket and stops at the first condition, so back() is never called on
    // an empty string.
    if (open == std::string::npos || check.back() != ')') {
      reason = "bad check \"" + check + "\"";
      return std::nullopt;
    }
    column.checkKind = check.substr(0, open);
    // For "in(name)" the bracket is at 2 and the size is 8, so four characters from position 3
    // give "name". Whether that column exists is tested in readHeader.
    column.checkColumn = check.substr(open + 1, check.size() - open - 2);
    if (column.checkKind != "in" && column.checkKind != "oneof") {
      reason = "unknown check \"" + check + "\"";
      return std::nullopt;
    }
  }
  return column;
}

// Holds the state of one table. Columns, index, list counter and output only grow, so each table
// needs a fresh object.
class TableCompiler {
 public:
  std::vector<TableFailure> failures;
  std::vector<Column> columns;
  std::string listArrays;  // definitions of the list cells' arrays
  std::string rows;        // the row initialisers

  void compile(std::istream& in) {
    std::string line;
    int number = 0;
    if (!std::getline(in, line)) {
      failures.push_back({1, "the table is empty; it needs a header row"});
      return;
    }
    ++number;
    stripLineEnd(line);
    // A UTF-8 byte order mark would otherwise become part of the first column's name.
    if (line.starts_with("\xEF\xBB\xBF")) line = line.substr(3);
    readHeader(line);
    if (!failures.empty()) return;
    while (std::getline(in, line)) {
      ++number;
      stripLineEnd(line);
      readRow(line, number);
    }
  }

 private:
  // Position of each column by name; the same position finds its cell in a row, which is how
  // checks reach another column.
  std::map<std::string, std::size_t> indexOf_;
  // Runs through the whole table, so the generated names list1, list2 and so on stay unique.
  int listCount_ = 0;

  // std::getline removes the "\n" only; a file with Windows line ends would leave "\r" in the last
  // cell.
  static void stripLineEnd(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }

  void readHeader(const std::string& line) {
    for (const auto& cell : split(line, '\t')) {
      std::string reason;
      auto column = parseColumn(cell, reason);
      if (!column) {
        failures.push_back({1, reason});
        // Goes on to the next cell so that all bad header cells are reported together.
        continue;
      }
      if (!indexOf_.emplace(column->name, columns.size()).second) {
        failures.push_back({1, "column \"" + column->name + "\" appears twice"});
      }
      columns.push_back(*column);
    }
    // A second pass, because a check may name a column to its right. It also guarantees that the
    // at() lookups in readRow find their column.
    for (const auto& column : columns) {
      if (column.checkKind.empty()) continue;
      auto it = indexOf_.find(column.checkColumn);
      if (it == indexOf_.end()) {
        failures.push_back(
            {1, "check of \"" + column.name + "\" names no column \"" + column.checkColumn + "\""});
      }
    }
  }

  void fail(int line, const Column& column, const std::string& reason) {
    failures.push_back({line, "column \"" + column.name + "\": " + reason});
  }

  // Returns what the row should hold and, for a non-empty list, appends the array it names. Items
  // "a" and "b" add const char* const list1[] = {"a", "b"}; and return list1. C++ has no arrays of
  // length zero, so an empty list becomes "{}".
  std::string listInitialiser(const std::vector<std::string>& items, bool integers) {
    if (items.empty()) return "{}";
    std::string name = "list" + std::to_string(++listCount_);
    listArrays += integers ? "const int " : "const char* const ";
    listArrays += name + "[] = {";
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) listArrays += ", ";
      listArrays += integers ? items[i] : cLiteral(items[i]);
    }
    listArrays += "};\n";
    return name;
  }

  static std::vector<std::string> listItems(const std::string& cell) {
    std::vector<std::string> items;
    // Without this, split would turn an empty cell into one empty item. Empty items between
    // separators are kept, for readRow to refuse.
    if (trim(cell).empty()) return items;
    for (const auto& item : split(cell, '|')) items.push_back(trim(item));
    return items;
  }

  void readRow(const std::string& line, int number) {
    if (line.empty()) {
      failures.push_back({number, "empty line; every line after the header is a row"});
      return;
    }
    auto cells = split(line, '\t');
    // Has to return here: the loop and the checks index cells by column position, which is valid
    // only when the counts agree. Later failures don't return, so one row can report several.
    if (cells.size() != columns.size()) {
      failures.push_back({number, "has " + std::to_string(cells.size()) + " cells, the header " +
                                      std::to_string(columns.size())});
      return;
    }
    std::string row = "    {";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Column& column = columns[i];
      const std::string& cell = cells[i];
      std::string value;
      if (cell != trim(cell)) fail(number, column, "space at the start or end of the cell");
      // A list column is left out because its own branch reports the empty list.
      if (cell.empty() && !column.optional && column.type != "list") {
        fail(number, column, "empty, but the column requires a value");
      }
      if (column.type == "text") {
        value = cLiteral(cell);
      } else if (column.type == "int") {
        if (!isInteger(cell)) {
          fail(number, column, "\"" + cell + "\" is not an integer");
        } else if (column.range && (std::stoll(cell) < column.range->first ||
                                    std::stoll(cell) > column.range->second)) {
          fail(number, column,
               cell + " is outside " + std::to_string(column.range->first) + " to " +
                   std::to_string(column.range->second));
        }
        value = cell.empty() ? "0" : cell;
      } else if (column.type == "number") {
        if (!isNumber(cell)) fail(number, column, "\"" + cell + "\" is not a number");
        value = cell.empty() ? "0" : cell;
      } else if (column.type == "bool") {
        // Empty passes only for "bool?" and is then stored as false.
        if (!(cell.empty() && column.optional) && cell != "true" && cell != "false") {
          fail(number, column, "\"" + cell + "\" is neither true nor false");
        }
        value = cell == "true" ? "true" : "false";
      } else if (column.type == "grade") {
        std::string digits = cell.size() > 1 && cell[0] == 'g' ? cell.substr(1) : "";
        // "g7" leaves "7". A cell without the "g" leaves an empty string, which isInteger refuses
        // before digits[0] and std::stoll are reached. The zero test refuses "g07", which would
        // otherwise pass as 7.
        bool valid = isInteger(digits) && digits[0] != '0' && std::stoll(digits) >= 1 &&
                     std::stoll(digits) <= 12;
        if (!valid) fail(number, column, "\"" + cell + "\" is not a grade g1 to g12");
        value = valid ? digits : "0";
      } else {
        // Only list and ints get here, since parseColumn admits no other types.
        auto items = listItems(cell);
        bool integers = column.type == "ints";
        if (items.empty() && !column.optional) {
          fail(number, column, "the list is empty, but the column requires an item");
        }
        for (const auto& item : items) {
          if (item.empty()) fail(number, column, "the list has an empty item");
          if (integers && !isInteger(item)) {
            fail(number, column, "\"" + item + "\" is not an integer");
          }
        }
        value = listInitialiser(items, integers);
      }
      if (column.checkKind == "in") {
        const std::string& whole = cells[indexOf_.at(column.checkColumn)];
        // An empty cell is skipped, so an optional column can be left blank. Otherwise the cell
        // must be found exactly once in the raw text of the other cell.
        if (!cell.empty() && countOccurrences(whole, cell) != 1) {
          fail(number, column,
               "\"" + cell + "\" occurs " + std::to_string(countOccurrences(whole, cell)) +
                   " times in column \"" + column.checkColumn + "\", not once");
        }
      } else if (column.checkKind == "oneof") {
        auto options = listItems(cells[indexOf_.at(column.checkColumn)]);
        // Starts as true when the other list is empty, so any cell passes then. With "a|b" there,
        // "b" passes and "c" fails.
        bool found = options.empty();
        for (const auto& option : options) found = found || option == cell;
        if (!found) fail(number, column, "\"" + cell + "\" is none of " + column.checkColumn);
      }
      // Fields are written in header order, for example .id = "x", .grade = 3, and C++ requires
      // that order to match the declaration in the row struct.
      row += (i ? ", ." : ".") + column.name + " = " + value;
    }
    rows += row + "},\n";
  }
};

}  // namespace

// Callers must look at failures before using the other two strings; after a header failure both
// are empty.
CompiledTable compileTable(std::istream& in) {
  TableCompiler compiler;
  compiler.compile(in);
  return CompiledTable{std::move(compiler.failures), std::move(compiler.listArrays),
                       std::move(compiler.rows)};
}

}  // namespace quillo::tables
