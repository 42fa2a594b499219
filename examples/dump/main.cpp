// A consumer, written as an exporter would be: it knows the producer through the public interface only.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "builders/PrintRecords.h"
#include "dump/CommandLine.h"
#include "dump/GraphPrinter.h"
#include "dump/Vocabulary.h"
#include "producer/VelkorProducer.h"

namespace {

std::unique_ptr<KVX::IProducer> MakeProducer(FWxSceneDoc& document, Request& request) {
    if (!request.perBody) return std::make_unique<VelkorProducer>(&document, &request.options);
    return std::make_unique<VelkorProducer>(&document, &request.options, samples::PrintRecords(document));
}

void PrintEvents(const KVX::EventManager& events) {
    std::fflush(stdout);
    for (const KVX::ExceptionEvent& event : events.Events()) {
        const KVX::FileException& trouble = event.Exception();
        const bool missing = trouble.ErrorCode() == KVX::FileException::ErrorCodeEnum::kFileNotFound;
        fmt::print(stderr, "event: {} file {}\n", missing ? "missing" : "bad",
                   KVX::UTF8String(trouble.FileName()).Str());
    }
}

void Dump(Request& request) {
    samples::Host host;
    FWxSceneDoc& document = request.sample.author(host);

    KVX::IdSet typeIds;
    if (request.withData) {
        for (const ExtensionType& type : kExtensionTypes) typeIds.AddWithoutUniquenessCheck(type.id);
    }

    const KVX::EventManager events;
    const auto producer = MakeProducer(document, request);
    producer->BeginProcess(typeIds, &request.filter, &events);
    PrintGraph(*producer, request.withData);
    producer->EndProcess();
    PrintEvents(events);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (auto request = ParseCommandLine(argc, argv)) Dump(*request);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dump: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
