#include "pmi/semantic/VelkorPMIGeneralNote.h"

#include <memory>
#include <utility>

#include "host/annotation/DUx3daGeneralNoteConstraint.h"
#include "host/annotation/StringTypeFrag.h"
#include "pmi/context/VelkorPMIContext.h"
#include "pmi/semantic/FCFToleranceConverter.h"
#include "producer/core/RSeRefCast.h"

namespace pmi = PMI3DAExtensionData;

bool VelkorPMIGeneralNote::CreateSemanticPMI() {
    AdoptDefaultShapeAspect();
    const auto note = RSeRefCast<DUx3daGeneralNoteConstraint>(Annotation());
    if (note && note->GetText()) BuildGeneralNote(note->GetText()->GetOriginalValue());
    return true;
}

void VelkorPMIGeneralNote::BuildGeneralNote(std::wstring_view text) {
    auto whole = std::make_unique<pmi::GeneralNote>();
    std::size_t frameIndex = 0;
    for (auto at = text.find(kTextPlaceholder); at != std::wstring_view::npos; at = text.find(kTextPlaceholder)) {
        // The character before a placeholder separates it from the text.
        MakeSimpleNote(text.substr(0, at == 0 ? 0 : at - 1), *whole);
        ConvertEmbeddedFrame(frameIndex++, *whole);
        text.remove_prefix(at + kTextPlaceholder.size());
    }
    if (!text.empty()) MakeSimpleNote(text, *whole);

    if (createdIds_.size() < 2) return;
    whole->SetId(Registry().MakeId(SemanticKind::kGeneralNote));
    createdIds_.push_back(AddObject(std::move(whole)));
}

void VelkorPMIGeneralNote::MakeSimpleNote(std::wstring_view text, pmi::GeneralNote& whole) {
    auto note = Registry().Make<pmi::SimpleNote>(SemanticKind::kSimpleNote);
    note->SetValue(KVX::UTF16String(text));
    note->SetTargetId(Context().DefaultShapeAspect().Id());
    whole.AddItem(pmi::GeneralNoteSubItemId(*note));
    createdIds_.push_back(AddObject(std::move(note)));
}

void VelkorPMIGeneralNote::ConvertEmbeddedFrame(std::size_t index, pmi::GeneralNote& whole) {
    const auto members = Context().GroupMembers(Node());
    if (index >= members.size() || !RSeRefCast<UCx3daGDTNode>(members[index])) return;

    FCFToleranceConverter converter(members[index], *this);
    converter.Convert();
    for (const KVX::UTF8String& id : converter.Tolerances()) {
        whole.AddItem(
            pmi::GeneralNoteSubItemId(dynamic_cast<const pmi::GeometricTolerance&>(*Registry().QueryObject(id))));
        createdIds_.push_back(id);
    }
}
