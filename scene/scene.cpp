#include "scene.h"

namespace katalog {

void Scene::Clear() {
    // Release the memory too: a huge file loaded once must not pin its size for the session.
    std::vector<TSegment>().swap(Segments);
    std::vector<TCircle>().swap(Circles);
    std::vector<TPoly>().swap(Polys);
    std::string().swap(ObjCaption);
}

}  // namespace katalog
