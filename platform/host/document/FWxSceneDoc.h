#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "host/assets/FWxStylesCollection.h"
#include "host/document/FBxViewOrientation.h"
#include "host/document/FWxFontTable.h"
#include "host/document/RDxComponent.h"
#include "host/document/RDxFragment.h"
#include "host/store/InterfaceSet.h"
#include "host/store/RSeDatabase.h"

class DUxStandardManager;
class FBxPropertyManager;
class FWxDesignViewManager;
class FWxMaterialStyle;
class FWxRenderingStyle;
class RDxUnitManager;
class SMxSceneNode;
class UFRxRep;

/// An open document: its store, its model, the scene that shows the model, and its settings. A new one is in
/// millimetres and degrees and has the master design view active. Parts and assemblies derive from it; the class
/// itself is any other kind of document.
class FWxSceneDoc {
public:
    /// A name without a folder is that of a document that has never been saved.
    explicit FWxSceneDoc(std::wstring name);
    FWxSceneDoc(const FWxSceneDoc&) = delete;
    FWxSceneDoc& operator=(const FWxSceneDoc&) = delete;
    virtual ~FWxSceneDoc();

    /// The full path; empty while the document has never been saved.
    const std::wstring& GetPathName() const { return path_; }
    const std::wstring& GetFileName() const { return fileName_; }

    /// The document's file; null while it has never been saved.
    UFRxRep* GetUFRxRep() const { return rep_; }

    /// Whether the document was imported into another one, which stores it.
    bool IsLocalDoc() const { return importSource_.has_value(); }

    /// The foreign file that a local document follows; empty when it was converted once and for all.
    std::wstring GetImportSource() const { return importSource_.value_or(L""); }

    /// The empty name stands for the document's own properties, the only ones that this host keeps. Null when there
    /// are none.
    FBxPropertyManager* GetFBxPropertyManager(const std::wstring& name) const {
        return name.empty() ? properties_.get() : nullptr;
    }

    /// Whether a window shows the document.
    bool HasView() const { return hasView_; }
    const FBxViewOrientation& GetViewOrientation() const { return viewOrientation_; }

    RSeDatabase& GetRSeDb() { return database_; }
    RDxFragment& GetFragment() { return fragment_; }
    RSe::InterfaceSet& Interfaces() { return interfaces_; }

    /// The model, and the root of the scene that shows it. Both are empty unless this is a part or an assembly.
    RSeRef<RDxComponent> GetComponent() const { return component_; }
    RSeRef<SMxSceneNode> GetComponentNode() const { return componentNode_; }

    /// Holds what add-ins draw in the document; empty until one does.
    RSeRef<SMxSceneNode> GetClientGraphicsRoot() const { return clientGraphicsRoot_; }

    RSeRef<RDxUnitManager> GetUnitManager() const { return unitManager_; }

    /// Empty for a document without design views.
    RSeRef<FWxDesignViewManager> GetDesignViewManager() const { return designViewManager_; }

    FWxStylesCollection& Styles() { return styles_; }
    FWxFontTable& GetFontTable() { return fonts_; }

    /// Empty for a document that follows no drafting standard.
    RSeRef<DUxStandardManager> GetStandardManager() const { return standardManager_; }

    /// The document's own appearance and material; either may be empty.
    RSeRef<FWxRenderingStyle> GetRenderingStyle() const { return renderingStyle_; }
    RSeRef<FWxMaterialStyle> GetMaterialStyle() const { return materialStyle_; }

    // Authoring.
    void SetClientGraphicsRoot(RSeRef<SMxSceneNode> root) { clientGraphicsRoot_ = root; }
    void MakeLocal(std::wstring importSource) { importSource_ = std::move(importSource); }
    FBxPropertyManager& EditProperties();
    void OpenView() { hasView_ = true; }
    void SetViewOrientation(const FBxViewOrientation& orientation) { viewOrientation_ = orientation; }
    void SetDesignViewManager(RSeRef<FWxDesignViewManager> manager) { designViewManager_ = manager; }
    void SetStandardManager(RSeRef<DUxStandardManager> manager) { standardManager_ = manager; }
    void SetRenderingStyle(RSeRef<FWxRenderingStyle> style) { renderingStyle_ = style; }
    void SetMaterialStyle(RSeRef<FWxMaterialStyle> style) { materialStyle_ = style; }

    /// Adds a node to the model.
    template <typename T, typename... Arguments>
    RSeRef<T> NewNode(Arguments&&... arguments) {
        const RSeRef<T> node = database_.New<T>(std::forward<Arguments>(arguments)...);
        fragment_.Add(node);
        return node;
    }

    /// Adds a node to the scene, below `parent` unless that is empty.
    template <typename T, typename... Arguments>
    RSeRef<T> NewSceneNode(RSeRef<SMxSceneNode> parent, Arguments&&... arguments) {
        const RSeRef<T> node = database_.New<T>(std::forward<Arguments>(arguments)...);
        AddToScene(parent, node);
        return node;
    }

protected:
    void SetComponent(RSeRef<RDxComponent> component, RSeRef<SMxSceneNode> componentNode);

private:
    void AddToScene(RSeRef<SMxSceneNode> parent, RSeRef<SMxSceneNode> node);

    std::wstring path_;
    std::wstring fileName_;
    UFRxRep* rep_ = nullptr;
    std::optional<std::wstring> importSource_;
    std::unique_ptr<FBxPropertyManager> properties_;
    bool hasView_ = false;
    FBxViewOrientation viewOrientation_;
    RSeDatabase database_;
    RDxFragment fragment_;
    RSe::InterfaceSet interfaces_;
    FWxStylesCollection styles_;
    FWxFontTable fonts_;
    RSeRef<DUxStandardManager> standardManager_;
    RSeRef<RDxComponent> component_;
    RSeRef<SMxSceneNode> componentNode_;
    RSeRef<SMxSceneNode> clientGraphicsRoot_;
    RSeRef<RDxUnitManager> unitManager_;
    RSeRef<FWxDesignViewManager> designViewManager_;
    RSeRef<FWxRenderingStyle> renderingStyle_;
    RSeRef<FWxMaterialStyle> materialStyle_;
};

namespace FWx {

/// The services that a document offers; null without a document.
inline RSe::InterfaceSet* InterfaceSet(FWxSceneDoc* document) {
    return document != nullptr ? &document->Interfaces() : nullptr;
}

}  // namespace FWx

namespace SVxDocUtil {

/// Null for an empty handle and for a transient object.
FWxSceneDoc* DocumentOf(const RSeRefBase& object);

}  // namespace SVxDocUtil
