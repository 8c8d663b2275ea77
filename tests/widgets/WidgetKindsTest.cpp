/*
 * Checks that list and pager components described in template JSON come out with the settings
 * given, and that bad settings are refused. The tests pass a JSON text to one helper, which
 * registers the widget kinds with a fresh factory and hands back the object tree together with the
 * error text. Good input is judged by the component found on the tree; bad input must give a null
 * tree and an error that names the offending field.
 */
#include "widgets/WidgetKinds.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetStore.h"
#include "platform/assets/TemplateReader.h"
#include "widgets/PageView_Horizontal.h"
#include "widgets/UIDynamic.h"

namespace qipan {
namespace {

struct Read {
    std::unique_ptr<platform::Object> tree;
    std::string error;
};

Read ReadText(const std::string& text) {
    // The store, factory and context are locals and are gone once this returns, so a test can only
    // look at what the tree itself still holds.
    platform::AssetStore store("/nonexistent");
    platform::ComponentFactory factory;
    WidgetKinds::Register(factory);
    platform::TemplateContext context{store, "Test"};
    Read out;
    out.tree = platform::ReadTemplate(text, factory, context, out.error);
    return out;
}

TEST(WidgetKinds, AListReadsItsSettings) {
    const Read r = ReadText(R"({"name": "Content", "components": [{"type": "UIDynamic",
        "arrangement": "Vertical", "maxPerLine": 2, "cellWidth": 360, "cellHeight": 290,
        "widthSpace": 4, "hegithSpace": 6, "viewCount": 7, "scrollRect": "../..",
        "itemPrefab": "../Item"}]})");
    ASSERT_NE(r.tree, nullptr) << r.error;
    const UIDynamic* list = r.tree->GetComponent<UIDynamic>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->arrangement, Arrangement::Vertical);
    EXPECT_EQ(list->maxPerLine, 2);
    EXPECT_FLOAT_EQ(list->cellWidth, 360.0F);
    EXPECT_FLOAT_EQ(list->cellHeight, 290.0F);
    EXPECT_FLOAT_EQ(list->widthSpace, 4.0F);
    EXPECT_FLOAT_EQ(list->hegithSpace, 6.0F);
    EXPECT_EQ(list->viewCount, 7);
}

TEST(WidgetKinds, BadListSettingsAreRefusedByName) {
    struct Case {
        const char* fields;
        const char* named;
    };
    // Each case breaks one field, so the error can be tied to it. The last one, "cellWidht", is a
    // key the list does not have: it must be reported, not silently ignored.
    for (const Case& c :
         {Case{R"("maxPerLine": 0)", "maxPerLine"}, Case{R"("viewCount": -1)", "viewCount"},
          Case{R"("cellHeight": 0)", "cellHeight"},
          Case{R"("arrangement": "Diagonal")", "arrangement"},
          Case{R"("cellWidht": 3)", "cellWidht"}}) {
        // The first case becomes {"name": "L", "components": [{"type": "UIDynamic", "maxPerLine":
        // 0}]}.
        const Read r =
            ReadText(std::string(R"({"name": "L", "components": [{"type": "UIDynamic", )") +
                     c.fields + "}]}");
        EXPECT_EQ(r.tree, nullptr) << c.fields;
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
    }
}

TEST(WidgetKinds, APagerReadsItsSettings) {
    const Read r = ReadText(R"({"name": "Pages", "components": [{"type": "PageView_Horizontal",
        "smooting": 8, "sensitivity": 0.5}]})");
    ASSERT_NE(r.tree, nullptr) << r.error;
    const PageView_Horizontal* pager = r.tree->GetComponent<PageView_Horizontal>();
    ASSERT_NE(pager, nullptr);
    EXPECT_FLOAT_EQ(pager->smooting, 8.0F);
    EXPECT_FLOAT_EQ(pager->sensitivity, 0.5F);
    const Read bad = ReadText(R"({"name": "P", "components": [{"type": "PageView_Horizontal",
        "smooting": 0}]})");
    EXPECT_EQ(bad.tree, nullptr);
    EXPECT_NE(bad.error.find("smooting"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace qipan
