#include "host/assembly/RDxAssembly.h"

#include "host/store/RSeDatabase.h"
#include "host/store/RSeMetaType.h"

UTxGUID RDxAssembly::GetGuid() const { return UTxGUID(Database()->Guid()); }

void RDxAssembly::AddInstance(RSeRef<RDxComponentInstance> instance, SMxSceneNode& graphics) {
    instance->owner_ = this;
    instance->graphics_ = &graphics;
    instances_.push_back(instance);
    if (const auto sub = RSeNarrow<RDxAssembly>(instance->GetComponent())) {
        data_->AddSubAssembly(instance->GetId(), *sub->GetData());
    }
}
