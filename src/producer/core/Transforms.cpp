#include "producer/core/Transforms.h"

#include "host/kernel/transf.h"
#include "kvx/brep/BRKUtil.h"

KVX::Matrix3d BRKTransfToMatrix3d(const OxGeMatrix3d& matrix) {
    return KVX::Matrix3d(KVX::BRKUtil::ConvertBRKTransfToKVXTransf(mix::make_transf(matrix)));
}
