/*
 * Builds the two high-score dialogs in dialog units. The entry dialog fills its place into the
 * static's format text and hands back the typed name, cut to the name length. The table dialog
 * lays out a five-column grid from the column lines, fills it from the caller's table at init, and
 * fills it again after Erase changes that table in place.
 */
#include "game/shell/high_score_dialogs.h"

#include <cstdio>

#include "common/text/utf8.h"

namespace zx {

namespace {

// The table's four column lines in dialog units, and the width of column i (0: the place).
constexpr std::int32_t TableColumnLines[] = {27, 107, 157, 207};
constexpr std::int32_t TableLeft = 7;
constexpr std::int32_t TableRight = 253;

// Column 0 runs from the table's left edge and column 4 runs to its right edge; the others lie
// between two lines. For example, column 0 is 27 - 7 = 20, column 1 is 107 - 27 = 80 and column 4
// is 253 - 207 = 46.
constexpr std::int32_t columnWidth(std::size_t i)
{
    const std::int32_t left = i == 0 ? TableLeft : TableColumnLines[i - 1];
    const std::int32_t right = i == 4 ? TableRight : TableColumnLines[i];
    return right - left;
}

} // namespace

HighScoreEntryDialog::HighScoreEntryDialog(std::int32_t place)
    : DialogModel("EINTR_BESTLIST", "Sign Up in the High Scores?", 148, 88), place_(place)
{
    add(NoId, ControlKind::Frame).place(7, 7, 134, 56);
    add(PlaceText, ControlKind::Static, "You have made it onto place %ld in the high scores.", TextAlign::Centre)
        .place(11, 11, 126, 16);
    add(NoId, ControlKind::Static,
        "Enter your name, if you want to sign up in the high score table:", TextAlign::Centre)
        .place(11, 29, 126, 16);
    // The edit control limits how many bytes can be typed, and onCommand still cuts the name when
    // it is taken.
    add(Name, ControlKind::Edit, "", TextAlign::Centre).place(11, 47, 126, 12).limitBytes(HighScoreNameLength);
    add(IdOk, ControlKind::DefaultButton, "&Yes").place(20, 67, 50, 14);
    add(IdCancel, ControlKind::Button, "&No").place(78, 67, 50, 14);
}

void HighScoreEntryDialog::init()
{
    // The static's own text is the format.
    char text[128];
    // The cast to long matches the %ld in the format. A result longer than 127 bytes is truncated
    // by snprintf.
    std::snprintf(text, sizeof text, textOf(PlaceText).c_str(), static_cast<long>(place_));
    setText(PlaceText, text);
}

void HighScoreEntryDialog::onCommand(std::int32_t id)
{
    if (id == IdOk) {
        // cutUtf8 keeps the name within HighScoreNameLength bytes without splitting a multi-byte
        // character.
        name_ = std::string(cutUtf8(textOf(Name), HighScoreNameLength));
        end(1);
    } else if (id == IdCancel) {
        end(0);
    }
}

HighScoreTableDialog::HighScoreTableDialog(HighScoreTable& table, GameHost& host)
    : DialogModel("BESTENLISTE", "High Scores", 260, 164), table_(table), host_(host)
{
    // Columns: place, name, date, level, score; a line under the headers and one between columns.
    add(NoId, ControlKind::Frame).place(7, 7, 246, 130);
    add(NoId, ControlKind::Frame).style(FrameStyle::HLine).place(7, 21, 246, 1);
    for (const std::int32_t x : TableColumnLines)
        add(NoId, ControlKind::Frame).style(FrameStyle::VLine).place(x, 7, 1, 130);
    const char* headers[] = {"Name", "Date", "Level", "Score"};
    // The place column has no header, so header i sits in column i + 1: Name starts at 27 + 2 = 29
    // and is 80 - 3 = 77 units wide.
    for (std::size_t i = 0; i < 4; ++i)
        add(NoId, ControlKind::Static, headers[i], TextAlign::Centre)
            .place(TableColumnLines[i] + 2, 11, columnWidth(i + 1) - 3, 8);
    for (std::int32_t p = 1; p <= HighScorePlaces; ++p) {
        // Rows are 11 units apart from y = 25, so place 10 sits at y = 124 and ends at 132, inside
        // the frame that ends at 137.
        const std::int32_t y = 25 + 11 * (p - 1);
        // The place number is right-aligned in 20 - 5 = 15 units, starting just inside the frame.
        add(NoId, ControlKind::Static, std::to_string(p) + ".", TextAlign::Right).place(9, y, columnWidth(0) - 5, 8);
        add(nameId(p), ControlKind::Static, "", TextAlign::Centre)
            .place(TableColumnLines[0] + 2, y, columnWidth(1) - 3, 8);
        add(dateId(p), ControlKind::Static, "", TextAlign::Centre)
            .place(TableColumnLines[1] + 2, y, columnWidth(2) - 3, 8);
        add(levelId(p), ControlKind::Static, "", TextAlign::Centre)
            .place(TableColumnLines[2] + 2, y, columnWidth(3) - 3, 8);
        // The score is right-aligned like the place number, in 46 - 5 = 41 units.
        add(scoreId(p), ControlKind::Static, "", TextAlign::Right)
            .place(TableColumnLines[3] + 2, y, columnWidth(4) - 5, 8);
    }
    add(IdOk, ControlKind::DefaultButton, "&OK").place(76, 143, 50, 14);
    add(Erase, ControlKind::Button, "&Erase").place(134, 143, 50, 14);
}

void HighScoreTableDialog::init() { fill(); }

void HighScoreTableDialog::fill()
{
    for (std::int32_t p = 1; p <= HighScorePlaces; ++p) {
        // Place p is entry p - 1, because the table stores place 1 first.
        const HighScoreEntry& e = table_[static_cast<std::size_t>(p - 1)];
        setText(nameId(p), e.Name);
        setText(dateId(p), e.Date);
        setText(levelId(p), e.LevelText);
        setText(scoreId(p), std::to_string(e.Score));
    }
}

void HighScoreTableDialog::onCommand(std::int32_t id)
{
    if (id == Erase) {
        const MessageAnswer answer =
            host_.messageBox("Do you really want to erase the high score table?", "Zarnix", MessageIcon::Question,
                             MessageButtons::YesNo, MessageOwner::Dialog);
        if (answer == MessageAnswer::Yes) {
            // The caller's table is reset at once, before OK, and fill shows the defaults straight
            // away.
            eraseHighScores(table_);
            fill();
        }
    } else if (id == IdOk) {
        // Only OK ends the dialog here, and it ends it with 1.
        end(1);
    }
}

} // namespace zx
