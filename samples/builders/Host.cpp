/*
 * Loads four services into the process-wide interface set. The process_ member is constructed
 * before this body runs, and the loading is done before any document can be requested from the
 * host.
 */
#include "builders/Host.h"

#include "host/document/IFxBodyManagerUtil.h"
#include "host/document/IFxDesignViewUtil.h"
#include "host/document/IFxMeshUtil.h"
#include "host/document/IFxPartDocUtil.h"

namespace samples {

Host::Host() {
    RSe::InterfaceSet& services = RSe::StaticInterfaceSet();
    services.Load<IFxBodyManagerUtil>(UTxGuidForIFxBodyManagerUtil());
    services.Load<IFxDesignViewUtil>(UTxGuidForIFxDesignViewUtil());
    services.Load<IFxMeshUtil>(UTxGuidForIFxMeshUtil());
    services.Load<IFxPartDocUtil>(UTxGuidForIFxPartDocUtil());
}

}  // namespace samples
