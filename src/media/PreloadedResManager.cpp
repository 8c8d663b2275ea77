/*
 * Hands the listed set names to the resource manager, or does nothing without one.
 */
#include "media/PreloadedResManager.h"

#include "media/ResourceManager.h"

namespace qipan {

void PreloadedResManager::PreloadAtlas() {
    if (ResourceManager* resources = ResourceManager::Instance()) {
        resources->PreloadAtlas(_AtlasName);
    }
}

}  // namespace qipan
