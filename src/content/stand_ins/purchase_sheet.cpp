/*
 * Builds the sheet that asks the player to confirm a purchase and registers it under the name that
 * `Shop` defines. Both buttons end in `PurchaseSheet::Answer`, with true to confirm and false to
 * cancel.
 */
#include "content/stand_ins/purchase_sheet.h"

#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "stand_ins/shop.h"

namespace content {
namespace {

/// A platform's own sheet covers even the ads.
constexpr int SHEET_SORT_ORDER = 1100;

void BuildPurchaseSheet(engine::Object& root) {
    root.Add<engine::ui::Canvas>().m_sortOrder = SHEET_SORT_ORDER;
    auto& sheet = root.Add<stand_ins::PurchaseSheet>();
    engine::Object& panel = Frame(root.AddChild("Sheet"), "StandIns.Purchase", palette::SLATE).m_panel;
    Emblem(panel, icon::CART, {{200, 200}}, palette::TEAL);
    // Left empty here; the sheet holds the label so that code can fill in the price.
    sheet.m_price = Label(panel, "", {{PANEL_CONTENT_WIDTH, 120}}, 110);
    Paragraph(panel, "StandIns.PurchaseNote", {{PANEL_CONTENT_WIDTH, 150}});
    // The sheet is also the owner of the handler, so the captured reference is not used after the
    // sheet is gone.
    PrimaryButton(panel, "PurchaseConfirmButton", "StandIns.Confirm").OnPress(sheet, [&sheet] { sheet.Answer(true); });
    TextButton(panel, "PurchaseCancelButton", "StandIns.Cancel").OnPress(sheet, [&sheet] { sheet.Answer(false); });
}

} // namespace

void RegisterPurchaseSheet(engine::World& world) {
    world.m_templates.Add(stand_ins::Shop::SHEET_TEMPLATE, BuildPurchaseSheet);
}

} // namespace content
