#include "host/document/FWxSceneDoc.h"

#include "host/assets/IFxStyles.h"
#include "host/document/FBxPropertyManager.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/RDxUnitManager.h"
#include "host/document/UFRxRep.h"
#include "host/scene/SMxSceneNode.h"
#include "host/scene/SMxSceneTagMap.h"
#include "host/store/RSeProcess.h"
#include "host/store/UTxMessages.h"
#include "system/PathText.h"

namespace {

RSeRef<RDxUnitManager> NewUnitManager(RSeDatabase& database) {
    constexpr double kMilli = 0.001;
    const auto manager = database.New<RDxUnitManager>();
    RDxUnitSystem& units = manager->System().CurrentUnitSystem();
    units.SetLength(database.New<RDxUnitSimple>(RDxUnitSimple::EType::kMetre, kMilli));
    units.SetAngle(database.New<RDxUnitSimple>(RDxUnitSimple::EType::kDegree));
    return manager;
}

RSeRef<FWxDesignViewManager> NewDesignViewManager(RSeDatabase& database) {
    const auto master = database.New<FWxDesignView>(UTxUtil::LoadUTxMessage(UTxMessageId::kMasterDesignViewName),
                                                    FWxDesignView::EOrigin::kSystem);
    const auto manager = database.New<FWxDesignViewManager>();
    manager->AddDesignView(master);
    manager->Activate(master);
    return manager;
}

}  // namespace

FWxSceneDoc::FWxSceneDoc(std::wstring name)
    : fileName_(PathText::FileName<wchar_t>(name)),
      database_(*this),
      unitManager_(NewUnitManager(database_)),
      designViewManager_(NewDesignViewManager(database_)) {
    interfaces_.Load<IFxStyles>(UTxGuidForIFxStyles(), styles_);
    database_.SetGuid(UTxGUID::FromName(name).GetGUID());
    if (name != fileName_) path_ = std::move(name);
    if (!path_.empty()) rep_ = &UFRxRep::Save(*this, path_);
}

FWxSceneDoc::~FWxSceneDoc() = default;

FBxPropertyManager& FWxSceneDoc::EditProperties() {
    if (!properties_) properties_ = std::make_unique<FBxPropertyManager>();
    return *properties_;
}

void FWxSceneDoc::SetComponent(RSeRef<RDxComponent> component, RSeRef<SMxSceneNode> componentNode) {
    component_ = component;
    componentNode_ = componentNode;
}

void FWxSceneDoc::AddToScene(RSeRef<SMxSceneNode> parent, RSeRef<SMxSceneNode> node) {
    const RSeRef<RDxNode> shown = node->GetModelNode();
    node->Attach(parent, shown ? shown->GetId() : fragment_.ReserveId());
    if (shown) RSeProcess::Current().State<SMxSceneTagMap>().Tag(shown, node);
}

FWxSceneDoc* SVxDocUtil::DocumentOf(const RSeRefBase& object) {
    const RSeDatabase* database = object ? object.GetTarget()->Database() : nullptr;
    return database != nullptr ? database->Document() : nullptr;
}
