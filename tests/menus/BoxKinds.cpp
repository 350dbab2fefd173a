/*
 * Builds the table of message-box kinds that the menu tests compare against built boxes. Each kind
 * pairs a name with a callback that sets up the hub and then builds the box on a ZTKMessageBox,
 * and with the ordered list of children the box must hold. Small factories fill Expected records
 * with a fixed picture, position, rotation and scale, so each list entry reads as one line of
 * layout. GameOver assembles every end-of-run box from the same parts in the same order: the
 * title, an optional second line, two row buttons, seven statistic names and seven values.
 */
#include "BoxKinds.h"

#include "ZTKCore.h"

using namespace cocos2d;

namespace box_test {

namespace {

const char* const kGreen = "font/Cartoon_ad_green_42.png";
const char* const kGrey = "font/Cartoon_ad_grey_42.png";
const char* const kYellow = "font/Cartoon_ad_yellow_42.png";

// A plain label: not a button, no sheet cells, result 0, and untinted unless the caller asks.
Expected Label(const char* page, const std::string& text, float x, float y, float rotation,
               float scale, bool tinted = false) {
    return {false, page, text, CCRect(), CCRect(), CCPoint(x, y), rotation, scale, tinted, 0};
}

// Box titles use the green page at (465, 522), tilted -3 and tinted; the scale defaults to 0.85,
// and the buy boxes pass 0.4 for their longer titles.
Expected Title(const std::string& text, float scale = 0.85f) {
    return Label(kGreen, text, 465, 522, -3, scale, true);
}

// Body lines are grey, centred at x 500 and tilted -1.5; callers choose the height and scale, e.g.
// the exit box's two lines at y 360 and 300, both at 0.7.
Expected Line(const std::string& text, float y, float scale) {
    return Label(kGrey, text, 500, y, -1.5f, scale);
}

// A button of the sheet: the row's normal cell at x 0 (or 146 for no) and its
// pressed cell 292 to the right.
Expected SheetButton(float cellX, float cellY, float cellWidth, float cellHeight, float x, float y,
                     int result) {
    // Unrotated at scale 1 with no text; the pressed rectangle is the normal one moved right by
    // 292, so the exit box's second button has its normal cell at (146, 893) and its pressed cell
    // at (438, 893).
    return {true,
            "img/btns.png",
            "",
            CCRect(cellX, cellY, cellWidth, cellHeight),
            CCRect(cellX + 292, cellY, cellWidth, cellHeight),
            CCPoint(x, y),
            0,
            1,
            false,
            result};
}

// A full-width row of the sheet: the normal cell starts at x 0 and is 292 by 81. For kRestartRow
// the cells are (0, 648, 292, 81) and (292, 648, 292, 81).
Expected RowButton(float row, float x, float y, int result) {
    return SheetButton(0, row, 292, 81, x, y, result);
}

// Its one picture, whole, serves every state (the empty cells say so).
Expected Close() {
    // Tilted -3 like the titles, at (750, 535), and reporting result 1.
    return {true,     "img/message_box_btn_close.png",
            "",       CCRect(),
            CCRect(), CCPoint(750, 535),
            -3,       1,
            false,    1};
}

// Heights of the rows in img/btns.png; they step by 81, the height of each RowButton cell.
const float kApproveRow = 486, kResumeRow = 567, kRestartRow = 648, kMainMenuRow = 729;

// The end-of-run box of a kind: its title, its second line if any, and the
// statistics as the hub gives them.
BoxKind GameOver(int kind, const char* title, std::vector<Expected> second,
                 const std::vector<std::string>& values, const std::function<void()>& run) {
    // The end-of-run title is grey and unrotated at (500, 530), unlike the green, tilted Title of
    // the other boxes.
    std::vector<Expected> children = {Label(kGrey, title, 500, 530, 0, 0.85f)};
    // An empty `second` adds nothing, so the row buttons come straight after the title.
    children.insert(children.end(), second.begin(), second.end());
    // The seven names and the seven values alternate their tilt between 5 and -5; values[i] is the
    // figure for the i-th name, so `values` needs at least seven entries.
    const std::vector<Expected> rest = {
        RowButton(kRestartRow, 300, 100, 6),
        RowButton(kMainMenuRow, 700, 100, 1),
        Label(kGrey, "NEW_DISTANCE:", 170, 430, 5, 0.5f),
        Label(kGrey, "NEW_COINS:", 170, 330, -5, 0.5f),
        Label(kGrey, "TOTAL_COINS:", 170, 230, 5, 0.5f),
        Label(kGrey, "AIR_TIMES:", 600, 430, -5, 0.5f),
        Label(kGrey, "FLIPS:", 600, 360, 5, 0.5f),
        Label(kGrey, "BACK_FLIPS:", 600, 290, -5, 0.5f),
        Label(kGrey, "NECK_FLIPS:", 600, 220, 5, 0.5f),
        Label(kYellow, values[0], 320, 417, 5, 0.5f),
        Label(kYellow, values[1], 310, 343, -5, 0.5f),
        Label(kYellow, values[2], 330, 217, 5, 0.5f),
        Label(kYellow, values[3], 730, 440, -5, 0.5f),
        Label(kYellow, values[4], 710, 350, 5, 0.5f),
        Label(kYellow, values[5], 740, 303, -5, 0.5f),
        Label(kYellow, values[6], 740, 208, 5, 0.5f),
    };
    children.insert(children.end(), rest.begin(), rest.end());
    // The kind becomes part of the name, e.g. "game_over_2". The callback captures `kind` and
    // `run` by value, so it stays usable after GameOver returns.
    return {"game_over_" + std::to_string(kind),
            [kind, run](ZTKMessageBox* box) {
                // Runs the hub setup before the box is built, so the box is made after the run's
                // figures are in place.
                run();
                // Each kind number is passed straight through as the end-of-run type.
                box->MessageBoxGameOver(static_cast<ZTK_GAME_OVER_TYPE>(kind));
            },
            children};
}

// A run without coins or stunts.
void NothingDone() {}

// A long run with stunts: the balance held coins before it.
void GoodRun() {
    // GoodRun's figures give the `good` strings: distance 4321; new coins +777; total 777 + 100000
    // = 100777; air time 3.99 shown as 3; then 2, 11 and 5 flips.
    g_ZTKCore->SetCurrentDistance(4321);
    g_ZTKCore->AddMoney(777);
    g_ZTKCore->Add100000CoinsForTest();
    g_ZTKCore->AddAirTimes(3.99f);
    g_ZTKCore->AddFlips(2);
    g_ZTKCore->AddBackFlips(11);
    g_ZTKCore->AddNeckFlips(5);
}

}  // namespace

std::vector<BoxKind> AllKinds() {
    // The new-coins value carries a plus sign even at zero, hence "+0".
    const std::vector<std::string> zeros = {"0", "+0", "0", "0", "0", "0", "0"};
    const std::vector<std::string> good = {"4321", "+777", "100777", "3", "2", "11", "5"};
    // The seven boxes of their own come first, then six end-of-run boxes, whose kinds run 1 to 4
    // and then 0 and 5.
    return {
        {"exit",
         [](ZTKMessageBox* b) { b->MessageBoxBeforeExit(); },
         {Title("EXIT"), Line("ARE_YOU_SURE_YOU_WANT", 360, 0.7f),
          Line("TO_EXIT_THE_GAME?", 300, 0.7f), Close(), SheetButton(0, 893, 146, 80, 400, 160, 0),
          SheetButton(146, 893, 146, 80, 600, 160, 1)}},
        {"pause",
         [](ZTKMessageBox* b) { b->MessageBoxPause(); },
         {Label(kGrey, "PAUSE", 500, 430, 0, 0.85f), RowButton(kResumeRow, 500, 350, 4),
          RowButton(kRestartRow, 500, 250, 6), RowButton(kMainMenuRow, 500, 150, 1)}},
        {"max_level",
         [](ZTKMessageBox* b) { b->MessageBoxMaxLevel("SUSPENSION_SYSTEM_IS_FULLY_UPGRADED"); },
         {Title("UPGRADES"), Line("SUSPENSION_SYSTEM_IS_FULLY_UPGRADED", 340, 0.5f), Close()}},
        {"coming_soon",
         [](ZTKMessageBox* b) { b->ShowGetCoinsComingSoon(); },
         {Title("GET_COINS"), Line("COMING_SOON...", 360, 0.7f), Close()}},
        {"get_coins",
         [](ZTKMessageBox* b) { b->ShowGetCoins(); },
         {Title("GET_COINS"), Line("NOT_ENOUGH_COINS.", 360, 0.7f),
          Line("PLEASE_COLLECT_MORE_COINS_IN_THE_GAME.", 300, 0.5f), Close()}},
        {"buy",
         [](ZTKMessageBox* b) {
             // The body is one string; the expected labels split it at its spaces into lines at y
             // 440, 380 and 320, 60 apart. The approve button comes first among the children,
             // before the title.
             b->ShowBuyApprove("YOUR_NEW_CAR: ARMORED COST:_50000_COINS", "BUY_NEW_CAR");
         },
         {RowButton(kApproveRow, 500, 160, 3), Title("BUY_NEW_CAR", 0.4f),
          Label(kGrey, "YOUR_NEW_CAR:", 460, 440, -1.5f, 0.4f),
          Label(kGrey, "ARMORED", 460, 380, -1.5f, 0.4f),
          Label(kGrey, "COST:_50000_COINS", 460, 320, -1.5f, 0.4f), Close()}},
        {"buy_upgrade",
         [](ZTKMessageBox* b) {
             // Four space-separated parts give four lines, from y 440 down in steps of 60 to 260.
             b->ShowBuyApprove(
                 "UPGRADE_ENGINE_TO_INCREASE_POWER. "
                 "HIGHER_ENGINE_POWER_ALLOWS_TO_RIDE_HIGHER_HILLS "
                 "AND_COLLECT_MORE_BONUSES. COST:_40500_COINS",
                 "Upgrade_Engine?");
         },
         {RowButton(kApproveRow, 500, 160, 3), Title("Upgrade_Engine?", 0.4f),
          Label(kGrey, "UPGRADE_ENGINE_TO_INCREASE_POWER.", 460, 440, -1.5f, 0.4f),
          Label(kGrey, "HIGHER_ENGINE_POWER_ALLOWS_TO_RIDE_HIGHER_HILLS", 460, 380, -1.5f, 0.4f),
          Label(kGrey, "AND_COLLECT_MORE_BONUSES.", 460, 320, -1.5f, 0.4f),
          Label(kGrey, "COST:_40500_COINS", 460, 260, -1.5f, 0.4f), Close()}},
        GameOver(1, "GAME_OVER", {}, zeros, NothingDone),
        GameOver(2, "FINISH", {Label(kGreen, "+50000_COINS", 500, 500, 0, 0.5f)}, good, GoodRun),
        GameOver(3, "GAME_OVER", {Label(kYellow, "OUT_OF_FUEL", 500, 490, 0, 0.5f)}, zeros,
                 NothingDone),
        GameOver(4, "GAME_OVER", {Label(kYellow, "THE_DRIVER_IS_DEAD", 500, 490, 0, 0.5f)}, good,
                 GoodRun),
        GameOver(0, "GAME_OVER", {}, zeros, NothingDone),
        GameOver(5, "GAME_OVER", {}, good, GoodRun),
    };
}

}  // namespace box_test
