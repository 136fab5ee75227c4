#include "ModuleInstance.h"

#include "EmbeddedResources.h"

namespace VNT {
namespace {

const zkocore::ModuleInstance* sModule = nullptr;

[[maybe_unused]] const bool kRecordedAtLoad = SetModuleInstance(GetEmbeddedResources());

} // namespace

bool SetModuleInstance(const zkocore::ModuleInstance& inModule)
{
    sModule = &inModule;
    return true;
}

const zkocore::ModuleInstance& GetModuleInstance()
{
    return *sModule;
}

} // namespace VNT
