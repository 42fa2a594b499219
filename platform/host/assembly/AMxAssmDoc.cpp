#include "host/assembly/AMxAssmDoc.h"

#include <utility>

#include "host/document/IFxAssembly.h"
#include "host/scene/SMxSceneNode.h"

namespace {

class AssemblyService final : public IFxAssembly {
public:
    explicit AssemblyService(RSeRef<RDxAssembly> assembly) : assembly_(assembly) {}

    UTxGUID ActivePRStateID() const override { return assembly_->GetActivePRId(); }

private:
    RSeRef<RDxAssembly> assembly_;
};

}  // namespace

AMxAssmDoc::AMxAssmDoc(std::wstring name)
    : FWxSceneDoc(std::move(name)), assembly_(NewNode<RDxAssembly>(GetFileName(), GetRSeDb().New<AmRxAssembly>())) {
    SetComponent(assembly_, NewSceneNode<SMxSceneNode>({}, assembly_));
    Interfaces().Load<AssemblyService>(UTxGuidForIFxAssembly(), assembly_);
}
