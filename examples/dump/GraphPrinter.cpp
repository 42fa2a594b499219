/*
 * Prints the graph as an indented tree, depth first from the root object. Below a heading stand
 * the object's data, its children, its overrides, and then views and styles. Two id sets are
 * shared by the whole recursion: one holds what has been printed, so that a second encounter gives
 * only a short heading, and the other gathers styles until a file or component prints them.
 */
#include "dump/GraphPrinter.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "dump/Details.h"
#include "dump/Facts.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/ObjectUtil.h"

namespace {

namespace ObjectUtil = KVX::ObjectUtil;

class GraphPrinter {
public:
    GraphPrinter(KVX::IProducer& producer, bool withData) : producer_(producer), withData_(withData) {}

    void Print(const KVX::UTF8String& id, std::size_t depth) {
        KVX::IObject* object = producer_.Load(id);
        if (!object) throw std::runtime_error("the object " + id.Str() + " does not load");
        // The id is recorded before the descent, so an object that is reached again from below
        // itself ends in one line and not in endless recursion.
        if (!printed_.AddWithUniquenessCheck(id)) return PrintHeading(*object, {"see above"}, depth);

        // The children come first: annotations name their targets by B-rep, and styles and views grow with them.
        const KVX::IdSet children = ObjectUtil::ChildIds(*object);
        PrintHeading(*object, FactsOf(*object, producer_), depth);
        if (withData_) PrintDetails(DataOf(*object), depth + 1);

        // Marks where this object's share of the styles begins. If five are known now, those from
        // index 5 on come from this object and what lies below it.
        const std::size_t firstStyle = styles_.Size();
        for (const KVX::UTF8String& child : children) Print(child, depth + 1);
        styles_.Append(ObjectUtil::StyleIds(*object));

        if (const auto* assembly = dynamic_cast<const KVX::IAssembly*>(object)) {
            PrintDetails(OverridesOf(*assembly, producer_), depth + 1);
        }
        if (const auto* sets = dynamic_cast<const KVX::IAttributeSets*>(object)) {
            // Views go before the styles, because printing them can add further styles to the
            // list.
            for (const KVX::UTF8String& view : sets->ViewSet()) Print(view, depth + 1);
            PrintStylesFrom(firstStyle, depth + 1);
        }
    }

private:
    /// A style stands under the first file or component that uses it.
    void PrintStylesFrom(std::size_t first, std::size_t depth) {
        // The size is read anew in each pass, since `Print` can append to the set during the loop.
        for (std::size_t i = first; i < styles_.Size(); ++i) {
            // A copy, so that the id stays valid when the set grows.
            const KVX::UTF8String style = styles_.At(i);
            // Without this test each style printed further down would appear again as "see above".
            if (!printed_.Contains(style)) Print(style, depth);
        }
    }

    static void PrintHeading(KVX::IObject& object, const Phrases& facts, std::size_t depth) {
        PrintLine(fmt::format("{} \"{}\" [{}]{}{}", ObjectUtil::KindName(object), Text(object.Label()),
                              object.Id().Str(), facts.empty() ? "" : " ", fmt::join(facts, ", ")),
                  depth);
    }

    static void PrintDetails(const Phrases& details, std::size_t depth) {
        for (const std::string& detail : details) PrintLine("- " + detail, depth);
    }

    // Pads an empty string to the width of the indent: six spaces at depth 3, none at depth 0.
    static void PrintLine(std::string_view line, std::size_t depth) { fmt::print("{:{}}{}\n", "", 2 * depth, line); }

    KVX::IProducer& producer_;
    bool withData_;
    KVX::IdSet printed_;
    /// Those of every object printed so far.
    KVX::IdSet styles_;
};

}  // namespace

void PrintGraph(KVX::IProducer& producer, bool withData) {
    // One printer handles the whole graph, so "see above" can refer to any earlier line of it.
    GraphPrinter(producer, withData).Print(producer.RootObjectId().Id(), 0);
}
