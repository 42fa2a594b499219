// The root file's content. It lives here, above parts and assemblies, because it makes them.

#include <memory>
#include <utility>

#include "host/assembly/AMxAssmDoc.h"
#include "host/document/PMxPartDoc.h"
#include "producer/core/CurrentRun.h"
#include "producer/file/VelkorFile.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/part/VelkorPart.h"

void VelkorFile::LoadRootComponent() {
    if (dynamic_cast<PMxPartDoc*>(document_) != nullptr) {
        auto part = std::make_unique<VelkorPart>(document_, Path(), /*isRootPart=*/true, /*weldment=*/false,
                                                 /*bodiesSupplied=*/false);
        part->LoadChildren();
        AddChild(KVX::FileChildId(Register(std::move(part))));
    } else if (auto* assemblyDocument = dynamic_cast<AMxAssmDoc*>(document_)) {
        // The walk looks for the root among the registered objects, by way of this file.
        auto& assembly = Register(std::make_unique<VelkorAssembly>(Path(), *assemblyDocument, events_,
                                                                   std::make_shared<SharedNameMap>(), /*isRoot=*/true,
                                                                   /*overridden=*/false));
        AddChild(KVX::FileChildId(assembly));
        assembly.LoadChildren();
    }
}
