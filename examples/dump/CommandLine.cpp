/*
 * Turns the arguments into a request by means of CLI11. Tables of named rows serve the lookup, the
 * help text and the error messages alike, so a new row shows up in all three. Flags and switches
 * write into the request while the parser runs; the sample and the geometry are kept as strings
 * and looked up afterwards. A name that no table has ends in an exception that lists the choices.
 */
#include "dump/CommandLine.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "dump/Vocabulary.h"

namespace {

struct GeometryMode {
    std::string_view name;
    SourceGeometryOptionsEnum mode;
};

// The first row is the default of `--geometry`, so the order matters.
constexpr auto kGeometryModes = std::to_array<GeometryMode>({
    {"breps", SourceGeometryOptionsEnum::kBreps},
    {"body-meshes", SourceGeometryOptionsEnum::kBodyMeshes},
    {"face-meshes", SourceGeometryOptionsEnum::kFaceMeshes},
    {"both", SourceGeometryOptionsEnum::kBrepsAndBodyMeshes},
});

template <typename Table>
std::string NamesIn(const Table& table) {
    std::vector<std::string_view> names;
    names.reserve(table.size());
    for (const auto& row : table) names.push_back(row.name);
    return fmt::to_string(fmt::join(names, ", "));
}

// Answers a reference into the table, which must outlive its use. The comparison is exact: "brep"
// is refused, with "breps" among the choices offered.
template <typename Table>
const auto& RowNamed(const Table& table, std::string_view name, std::string_view what) {
    for (const auto& row : table) {
        if (row.name == name) return row;
    }
    throw std::invalid_argument(fmt::format("unknown {} \"{}\"; choose from {}", what, name, NamesIn(table)));
}

void AddSwitch(CLI::App& app, const char* flag, bool on, const char* help, VelkorProducerOptions& options) {
    // The parser keeps this function and calls it later, so `options` must live until parsing is
    // over; `on` is copied.
    const auto set = [&options, on](const std::string& name) {
        (options.*RowNamed(kBooleanOptions, name, "option").set)(on);
    };
    // Without the trigger the functions would run only after all arguments are read. With it they
    // run in the order typed, so `--on X --off X` leaves X off.
    app.add_option_function<std::string>(flag, set, help)->type_name("OPTION")->trigger_on_parse();
}

// Needs a parsed app that allows extras, since the parser collects there what it could not match.
// Only the first such argument is named.
void RefuseUnknownArguments(CLI::App& app) {
    if (app.remaining().empty()) return;
    std::vector<std::string> flags;
    for (const CLI::Option* option : app.get_options()) {
        if (option->nonpositional()) flags.push_back(option->get_name());
    }
    throw std::invalid_argument(
        fmt::format("unknown flag \"{}\"; choose from {}", app.remaining().front(), fmt::join(flags, ", ")));
}

}  // namespace

std::optional<Request> ParseCommandLine(int argc, const char* const* argv) {
    // Declared before the app, which holds references to its fields.
    Request request;
    std::string sample(samples::AllSamples().front().name);
    std::string geometry(kGeometryModes.front().name);

    CLI::App app("Prints the graph of objects that the producer presents for a sample document.", "dump");
    app.add_option("SAMPLE", sample, NamesIn(samples::AllSamples()))->capture_default_str();
    app.add_option("--geometry", geometry, NamesIn(kGeometryModes))->capture_default_str();
    app.add_flag("--pmi", request.filter.pmiAndViews, "Also annotations, views and cameras");
    app.add_flag("--structure-only", request.filter.structureOnly, "No geometry");
    app.add_flag("--per-body", request.perBody, "One object for each body, as for 3D printing");
    AddSwitch(app, "--on", true, "Set a producer option", request.options);
    AddSwitch(app, "--off", false, "Clear a producer option", request.options);
    app.add_flag("--data", request.withData, "Also file properties, extension data and change keys");
    app.footer("OPTION is one of " + NamesIn(kBooleanOptions) + ".");
    // Leaves unknown arguments to `RefuseUnknownArguments`; otherwise the parser would throw its
    // own error first.
    app.allow_extras();

    try {
        // The parser reports a request for help by throwing. Only that is caught here, and other
        // errors go on to the caller.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }
    // Comes before the lookups, so an unknown flag is reported ahead of an unknown sample or
    // geometry.
    RefuseUnknownArguments(app);
    request.sample = RowNamed(samples::AllSamples(), sample, "sample");
    request.options.SetSourceGeometryOptions(RowNamed(kGeometryModes, geometry, "geometry").mode);
    return request;
}
