// Compiles one content table (UTF-8, tab-separated, a header row naming the
// columns) into a C++ source that defines the table as a constant array, so
// the program carries its content and never reads a data file at run time.
//
// Header cells read NAME:TYPE or NAME:TYPE:CHECK. NAME is the field of the row
// struct the cell initialises (the row is written with designated
// initialisers, so a renamed or reordered column fails to compile instead of
// filling the wrong field). Types:
//   text   a non-empty string        text?  a string, possibly empty
//   int    an integer                int[A,B] an integer from A to B
//   number a decimal number          bool   "true" or "false"  bool?  empty is false
//   grade  "g1" to "g12", stored as the grade number
//   list   texts separated by "|", at least one   list?  possibly none
//   ints   integers separated by "|", at least one
// Checks:
//   in(COLUMN)     the cell occurs exactly once in the text of COLUMN
//   oneof(COLUMN)  when the list COLUMN is not empty, the cell is one of its items
//
// A malformed table stops the build with "file:line: reason".
//
// The generated source defines FUNCTION, which the header declares as
// returning std::span<const Row>; the row type is taken from that declaration.
//
// usage: quillo_table_compiler --in TSV --name SHOWN_PATH --out CPP --header H
//          --namespace NS --function F
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "tools/table_compiler/table_reader.h"

namespace {

std::map<std::string, std::string> readArguments(int argc, char** argv) {
  std::map<std::string, std::string> arguments;
  for (int i = 1; i + 1 < argc; i += 2) arguments[argv[i]] = argv[i + 1];
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  auto arguments = readArguments(argc, argv);
  for (const char* required :
       {"--in", "--name", "--out", "--header", "--namespace", "--function"}) {
    if (!arguments.count(required)) {
      std::cerr << "quillo_table_compiler: missing " << required << "\n";
      return 2;
    }
  }
  std::ifstream in(arguments["--in"], std::ios::binary);
  if (!in) {
    std::cerr << arguments["--name"] << ": cannot be read\n";
    return 1;
  }
  quillo::tables::CompiledTable compiler = quillo::tables::compileTable(in);
  if (!compiler.failures.empty()) {
    for (const auto& failure : compiler.failures) {
      std::cerr << arguments["--name"] << ":" << failure.line << ": " << failure.reason << "\n";
    }
    return 1;
  }

  const std::string& function = arguments["--function"];
  std::ostringstream out;
  out << "// Generated from " << arguments["--name"]
      << " by the table compiler; edit the table, not this file.\n"
      << "#include \"" << arguments["--header"] << "\"\n\n"
      << "#include <type_traits>\n\n"
      << "namespace " << arguments["--namespace"] << " {\n\n";
  if (!compiler.listArrays.empty())
    out << "namespace {\n" << compiler.listArrays << "}  // namespace\n\n";
  out << "decltype(" << function << "()) " << function << "() {\n";
  if (compiler.rows.empty()) {
    out << "  return {};\n";
  } else {
    out << "  using Row = std::remove_const_t<decltype(" << function << "())::element_type>;\n"
        << "  static const Row rows[] = {\n"
        << compiler.rows << "  };\n"
        << "  return rows;\n";
  }
  out << "}\n\n}  // namespace " << arguments["--namespace"] << "\n";

  // An unchanged source is left alone, so a rebuilt compiler recompiles nothing.
  {
    std::ifstream existing(arguments["--out"], std::ios::binary);
    std::ostringstream previous;
    previous << existing.rdbuf();
    if (existing && previous.str() == out.str()) return EXIT_SUCCESS;
  }
  std::ofstream file(arguments["--out"], std::ios::binary);
  file << out.str();
  if (!file) {
    std::cerr << arguments["--out"] << ": cannot be written\n";
    return 1;
  }
  return EXIT_SUCCESS;
}
