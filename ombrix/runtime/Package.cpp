#include "ombrix/runtime/Package.h"

#include "ombrix/macro/ExternalRegionClasses.h"
#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/DecorControls.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/OXManager.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/core/TypeInfo.h"
#include "platform/user/SystemMetrics.h"

namespace {

TOmbrixMetrics metrics;
// Before the lifetime object, so that it is still there when the package is finalised.
std::vector<TOXCoordinator*> coordinators;

// Initialises the package when the library is loaded and finalises it when it is unloaded.
struct TPackageLifetime {
  TPackageLifetime() { InitializeOmbrixPack(); }
  ~TPackageLifetime() { FinalizeOmbrixPack(); }
} lifetime;

}  // namespace

const TOmbrixMetrics& OmbrixMetrics() { return metrics; }
std::vector<TOXCoordinator*>& CoordinatorList() { return coordinators; }
const std::vector<TOXCoordinator*>& Coordinators() { return coordinators; }

void InitializeOmbrixPack() {
  metrics = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME),
             GetSystemMetrics(SM_CXFRAME),    GetSystemMetrics(SM_CYFRAME),
             GetSystemMetrics(SM_CYCAPTION),  GetSystemMetrics(SM_CYSMCAPTION)};
  // Form files name the package's components.
  RegisterClasses({&TFormRegion::StaticClass(), &TGlassRegion::StaticClass(),
                   &TCaptionRegion::StaticClass(), &TOXManager::StaticClass(),
                   &TMenuHotSpot::StaticClass(), &TSystemButton::StaticClass(), &TCaptionText::StaticClass()});
  RegisterExternalRegionClasses();
}

void FinalizeOmbrixPack() {
  while (!coordinators.empty()) delete coordinators.front();
  UnRegisterExternalRegionClasses();
  UnRegisterClass(TOXManager::StaticClass());
  UnRegisterClass(TCaptionText::StaticClass());
  UnRegisterClass(TSystemButton::StaticClass());
  UnRegisterClass(TMenuHotSpot::StaticClass());
  UnRegisterClass(TCaptionRegion::StaticClass());
  UnRegisterClass(TGlassRegion::StaticClass());
  UnRegisterClass(TFormRegion::StaticClass());
}
