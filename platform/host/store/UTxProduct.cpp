/*
 * Answers for the host's names and edition; the edition is the only state, and the product name
 * follows it.
 */
#include "host/store/UTxProduct.h"

#include "host/store/RSeProcess.h"

namespace UTxUtil {

// Until SetEdition is called this gives kStandard, because State value-initializes the enum to 0.
Edition GetEdition() { return RSeProcess::Current().State<Edition>(); }

std::wstring GetCompanyName() { return L"Quenbrook"; }

std::wstring GetProductName() { return GetEdition() == Edition::kAmbra ? L"Velkor Ambra" : GetEmbeddedProductName(); }

std::wstring GetEmbeddedProductName() { return L"Velkor"; }

void SetEdition(Edition edition) { RSeProcess::Current().State<Edition>() = edition; }

}  // namespace UTxUtil
