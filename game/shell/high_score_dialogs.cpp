#include "game/shell/high_score_dialogs.h"

#include <cstdio>

namespace zx {

HighScoreEntryDialog::HighScoreEntryDialog(std::int32_t place)
    : DialogModel("EINTR_BESTLIST", "Sign Up in the High Scores?", 148, 88), place_(place)
{
    add(NoId, ControlKind::Frame);
    add(PlaceText, ControlKind::Static, "You have made it onto place %ld in the high scores.", TextAlign::Centre);
    add(NoId, ControlKind::Static, "Enter your name, if you want to sign up in the high score table:", TextAlign::Centre);
    add(Name, ControlKind::Edit, "", TextAlign::Centre);
    add(IdOk, ControlKind::DefaultButton, "&Yes");
    add(IdCancel, ControlKind::Button, "&No");
}

void HighScoreEntryDialog::init()
{
    // The static's own text is the format.
    char text[128];
    std::snprintf(text, sizeof text, textOf(PlaceText).c_str(), static_cast<long>(place_));
    setText(PlaceText, text);
}

void HighScoreEntryDialog::onCommand(std::int32_t id)
{
    if (id == IdOk) {
        name_ = textOf(Name).substr(0, HighScoreNameLength);
        end(1);
    } else if (id == IdCancel) {
        end(0);
    }
}

HighScoreTableDialog::HighScoreTableDialog(HighScoreTable& table, GameHost& host)
    : DialogModel("BESTENLISTE", "High Scores", 260, 164), table_(table), host_(host)
{
    add(NoId, ControlKind::Frame);
    for (const char* header : {"Name", "Date", "Level", "Score"})
        add(NoId, ControlKind::Static, header, TextAlign::Centre);
    for (std::int32_t p = 1; p <= HighScorePlaces; ++p) {
        add(NoId, ControlKind::Static, std::to_string(p) + ".", TextAlign::Right);
        add(nameId(p), ControlKind::Static, "", TextAlign::Centre);
        add(dateId(p), ControlKind::Static, "", TextAlign::Centre);
        add(levelId(p), ControlKind::Static, "", TextAlign::Centre);
        add(scoreId(p), ControlKind::Static, "", TextAlign::Right);
    }
    add(IdOk, ControlKind::DefaultButton, "&OK");
    add(Erase, ControlKind::Button, "&Erase");
}

void HighScoreTableDialog::init() { fill(); }

void HighScoreTableDialog::fill()
{
    for (std::int32_t p = 1; p <= HighScorePlaces; ++p) {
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
        const MessageAnswer answer = host_.messageBox("Do you really want to erase the high score table?", "Zarnix",
                                                      MessageIcon::Question, MessageButtons::YesNo,
                                                      MessageOwner::Dialog);
        if (answer == MessageAnswer::Yes) {
            eraseHighScores(table_);
            fill();
        }
    } else if (id == IdOk) {
        end(1);
    }
}

} // namespace zx
