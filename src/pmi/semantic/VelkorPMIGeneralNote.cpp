/*
 * Splits the text of a general note at its placeholders and files a simple note for each stretch
 * and the tolerances of each embedded frame, gathering them in `whole`. The running number of a
 * placeholder selects the group member that it stands for. `createdIds_` grows in the same order,
 * and its size decides at the end whether `whole` is filed.
 */
#include "pmi/semantic/VelkorPMIGeneralNote.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "host/annotation/DUx3daGeneralNoteConstraint.h"
#include "host/annotation/StringTypeFrag.h"
#include "pmi/context/VelkorPMIContext.h"
#include "pmi/semantic/FCFToleranceConverter.h"
#include "producer/core/RSeRefCast.h"

namespace pmi = PMI3DAExtensionData;

bool VelkorPMIGeneralNote::CreateSemanticPMI() {
    BuildGeneralNote();
    return true;
}

std::vector<RSeRef<DUx3DAnnotation>> VelkorPMIGeneralNote::Prerequisites() const {
    std::vector<RSeRef<DUx3DAnnotation>> annotations;
    for (const auto& member : Context().GroupMembers(Node())) {
        std::ranges::copy(FCFToleranceConverter::Prerequisites(member, Context()), std::back_inserter(annotations));
    }
    return annotations;
}

void VelkorPMIGeneralNote::BuildGeneralNote() {
    // Comes before the check for text, so a note without text still adopts the aspect.
    AdoptDefaultShapeAspect();
    const auto note = RSeRefCast<DUx3daGeneralNoteConstraint>(Annotation());
    if (!note || !note->GetText()) return;

    std::wstring_view text = note->GetText()->GetOriginalValue();
    auto whole = std::make_unique<pmi::GeneralNote>();
    std::size_t frameIndex = 0;
    // With two letters, a space and a placeholder, `at` is 3 and the simple note gets the two
    // letters. A placeholder at the very start gives an empty simple note.
    for (auto at = text.find(kTextPlaceholder); at != std::wstring_view::npos; at = text.find(kTextPlaceholder)) {
        // The character before a placeholder separates it from the text.
        whole->AddItem(pmi::GeneralNoteSubItemId(MakeSimpleNote(text.substr(0, at == 0 ? 0 : at - 1))));
        // The index advances even when the member is no frame, which keeps later placeholders
        // paired with their members.
        ConvertEmbeddedFrame(frameIndex++, *whole);
        text.remove_prefix(at + kTextPlaceholder.size());
    }
    if (!text.empty()) whole->AddItem(pmi::GeneralNoteSubItemId(MakeSimpleNote(text)));

    // A single piece stands for itself. The id is made only past this point, so a discarded
    // `whole` uses up none.
    if (createdIds_.size() < 2) return;
    whole->SetId(Registry().MakeId(SemanticKind::kGeneralNote));
    createdIds_.push_back(AddObject(std::move(whole)));
}

const pmi::SimpleNote& VelkorPMIGeneralNote::MakeSimpleNote(std::wstring_view text) {
    auto note = Registry().Make<pmi::SimpleNote>(SemanticKind::kSimpleNote);
    note->SetValue(KVX::UTF16String(text));
    note->SetTargetId(Context().DefaultShapeAspect().Id());
    // Taken before the move empties `note`; the object itself lives on in the record.
    const pmi::SimpleNote& filed = *note;
    createdIds_.push_back(AddObject(std::move(note)));
    return filed;
}

void VelkorPMIGeneralNote::ConvertEmbeddedFrame(std::size_t index, pmi::GeneralNote& whole) {
    const auto members = Context().GroupMembers(Node());
    if (index >= members.size() || !RSeRefCast<UCx3daGDTNode>(members[index])) return;

    FCFToleranceConverter converter(members[index], Context(), *this);
    converter.Convert();
    for (const KVX::UTF8String& id : converter.Tolerances()) {
        whole.AddItem(
            pmi::GeneralNoteSubItemId(dynamic_cast<const pmi::GeometricTolerance&>(*Registry().QueryObject(id))));
        createdIds_.push_back(id);
    }
}
