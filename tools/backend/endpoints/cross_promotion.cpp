#include "backend/creatives.h"
#include "backend/endpoints/endpoints.h"

namespace devserver {

Reply GetCrossPromotion(Context& context) {
    std::vector<Json> ads = context.m_store.OfType({"cross_promotion_ad"});
    for (Json& ad : ads) {
        // The documents cannot know this server's port, so they give a clip's path only.
        const std::string video = TextAt(ad, "video_url");
        if (video.starts_with('/')) ad["video_url"] = "https://" + context.m_host + video;
    }
    return Answer(Resources(ads, context.m_store.OfType({"cross_promotion_location"})));
}

Reply GetCreative(Context& context) {
    return Creative(context.m_object).value_or(Refuse(404, "No such file"));
}

} // namespace devserver
