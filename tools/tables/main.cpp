// qipan-tables: writes the configuration table resources from their JSON
// sources, and prints stored tables.
//
//   qipan-tables build SOURCE.json OUTPUT   the table of SOURCE (named by
//                                           its file name) as OUTPUT
//   qipan-tables dump FILE                  FILE's class name and rows as JSON
//
// A failure prints one line to standard error and exits with 1.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Config/TableReader.h"
#include "TableDump.h"
#include "TableSource.h"
#include "TableWriter.h"
#include "nrbf/NrbfError.h"

namespace {

// Binary mode matters because the same function reads stored tables, where newline translation
// would alter bytes.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The span only points into `text`, so the string must outlive it; Dump keeps its bytes in a local
// for that reason.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

int Build(const std::string& sourcePath, const std::string& outputPath) {
    // The file name without its extension selects the row class: "BigLevelData_1.json" gives the
    // name "BigLevelData_1". Renaming a source can therefore change which schema it is parsed
    // with.
    const std::string name = std::filesystem::path(sourcePath).stem().string();
    const auto source = qipan::tables::TableSource::Parse(name, ReadFile(sourcePath));
    const std::vector<std::uint8_t> bytes =
        qipan::tables::TableWriter::Write(*source.schema, source.rows);
    // What was written must read back.
    qipan::TableReader::Read(bytes);
    // This point is reached only if the read-back did not throw, so an unreadable table never
    // replaces an existing one. The temporary file sits beside the output, so the rename stays
    // within one directory.
    const std::string temporary = outputPath + ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error(outputPath + ": cannot be written");
        }
    }
    std::filesystem::rename(temporary, outputPath);
    return 0;
}

int Dump(const std::string& path) {
    const std::string bytes = ReadFile(path);
    try {
        const qipan::TableData table = qipan::TableReader::Read(AsBytes(bytes));
        // The replace handler prints invalid UTF-8 in a text as the replacement character, where
        // the default would throw and lose the whole dump. Valid non-ASCII text is printed as it
        // is.
        std::cout << qipan::tables::TableDump::ToJson(table).dump(
                         2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n';
    } catch (const qipan::nrbf::NrbfError& error) {
        // Rethrown with the path in front, so that the one line main prints names the file.
        throw std::runtime_error(path + ": " + error.Describe());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Configuration table writer and reader"};
    // Exactly one subcommand is required, which is why main can treat "not build" as dump.
    app.require_subcommand(1);
    std::string source;
    std::string output;
    std::string file;
    CLI::App* build = app.add_subcommand("build", "Write the table resource of a JSON source");
    build->add_option("SOURCE", source, "JSON source, named after the resource")->required();
    build->add_option("OUTPUT", output, "Table resource to write")->required();
    CLI::App* dump = app.add_subcommand("dump", "Print a table resource as JSON");
    dump->add_option("FILE", file, "Table resource")->required();
    // The macro returns from main on a usage error or a help request, so the code below runs only
    // with its required arguments filled.
    CLI11_PARSE(app, argc, argv);
    try {
        if (build->parsed()) {
            return Build(source, output);
        }
        return Dump(file);
    } catch (const std::exception& error) {
        std::cerr << "qipan-tables: " << error.what() << '\n';
        return 1;
    }
}
