// Reads one content table (the format is described in table_compiler.cpp)
// and turns its rows into C++ initialisers, or says which lines are wrong.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace quillo::tables {

struct TableFailure {
  int line;
  std::string reason;
};

struct CompiledTable {
  std::vector<TableFailure> failures;
  std::string listArrays;  // definitions of the list cells' arrays
  std::string rows;        // the row initialisers
};

CompiledTable compileTable(std::istream& in);

}  // namespace quillo::tables
