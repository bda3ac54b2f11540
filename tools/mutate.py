#!/usr/bin/env python3
"""One mutation pass: each entry changes one spot of the code, the affected
test programs are rebuilt and run, and the file is put back. A mutation the
tests do not notice is listed as a survivor.

    tools/mutate.py BUILD_DIR [NAME,NAME...]   (parts of names: run only those)

BUILD_DIR is a configured build tree with the tests (-DVEK_BUILD_TESTS=ON).
Nothing is committed; every file is restored even when the run is stopped.
"""
import os
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GAME = ["game_tests"]
SCORES = ["records_tests", "scores_tests", "game_tests"]
SETTINGS = ["settings_tests"]
PLATFORM = ["platform_tests", "game_tests"]
FORMS = ["platform_tests", "settings_tests", "game_tests"]
QT = ["platform_tests", "qt_tests"]
CONVERTER = ["converter_tests"]
RECORDS_CONF = ["records_tests", "settings_tests", "game_tests"]
RECORDS_SCORE = ["records_tests", "scores_tests", "converter_tests", "game_tests"]
RECORDS_OLD = ["records_tests", "converter_tests"]
TRIM = ["core_tests", "converter_tests", "settings_tests", "game_tests"]
CORE = ["core_tests", "settings_tests", "scores_tests", "game_tests", "qt_tests"]

# (name, file, [(old, new), ...], test programs)
MUTATIONS = [
    # --- the computer players ---
    ("eager-bound-n", "game/Computer.cpp", [("GetRandom(m.Ctx().random, think - 1) != 0", "GetRandom(m.Ctx().random, think) != 0")], GAME),
    ("eager-hand-lt2", "game/Computer.cpp", [("return nearOn || t.HoldSu < 3 || chance;", "return nearOn || t.HoldSu < 2 || chance;")], GAME),
    ("eager-hand-le3", "game/Computer.cpp", [("return nearOn || t.HoldSu < 3 || chance;", "return nearOn || t.HoldSu <= 3 || chance;")], GAME),
    ("eager-short-circuit", "game/Computer.cpp", [("    const bool chance = GetRandom(m.Ctx().random, think - 1) != 0;\n    return nearOn || t.HoldSu < 3 || chance;", "    return nearOn || t.HoldSu < 3 || GetRandom(m.Ctx().random, think - 1) != 0;")], GAME),
    ("yama-bound-n", "game/Computer.cpp", [("GetRandom(ctx.random, t.ThinkYama - 1) == 0", "GetRandom(ctx.random, t.ThinkYama) == 0")], GAME),
    # Equivalent with the three personalities: ThinkYama is 1 or 2, so GetRandom(0 or 1)
    # is always 0 and the chance alone plays every playable drawn card.
    ("yama-ignores-near", "game/Computer.cpp", [("if (nearOn || chance) m.CompLeave(c);", "if (chance) m.CompLeave(c);")], GAME),
    ("yama-number-before-check", "game/Computer.cpp", [("    if (m.CheckLeave(c) != LeaveOk) return;\n", ""), ("    if (nearOn || chance) m.CompLeave(c);", "    if (m.CheckLeave(c) != LeaveOk) return;\n    if (nearOn || chance) m.CompLeave(c);")], GAME),
    ("drawn-not-counted", "game/Computer.cpp", [("    t.HoldSu = t.HoldSu + 1;\n    if (m.CheckLeave(c) != LeaveOk) return;", "    if (m.CheckLeave(c) != LeaveOk) return;")], GAME),
    ("near-lt", "game/Computer.cpp", [("t.PlayerLast(p) <= t.ThinkNear", "t.PlayerLast(p) < t.ThinkNear")], GAME),
    ("near-watches-self", "game/Computer.cpp", [("if (p != player && t.PlayerLast(p) <= t.ThinkNear)", "if (t.PlayerLast(p) <= t.ThinkNear)")], GAME),
    ("select-last-takes-first", "game/Computer.cpp", [("if (t.ThinkSelect == SelectLast) return candidates.back();", "if (t.ThinkSelect == SelectLast) return candidates.front();")], GAME),
    ("select-random-n-1", "game/Computer.cpp", [("candidates[GetRandom(ctx_.random, static_cast<int>(candidates.size()))]", "candidates[GetRandom(ctx_.random, static_cast<int>(candidates.size()) - 1)]")], GAME),
    ("kind-first-match", "game/Computer.cpp", [("if (t.CardNum == tableKind) lastKindMatch = i;", "if (t.CardNum == tableKind && lastKindMatch == NoCard) lastKindMatch = i;")], GAME),
    ("colnum-wild-taken", "game/Computer.cpp", [("        if (t.CardCol == WildColour) continue;\n", "")], GAME),
    ("stack-first-draw", "game/Computer.cpp", [("if (t.CardNum == KindDraw) lastDraw = i;", "if (t.CardNum == KindDraw && lastDraw == NoCard) lastDraw = i;")], GAME),
    ("stack-prefers-colordraw", "game/Computer.cpp", [("    if (lastDraw != NoCard)\n        CompLeave(t.HoldCard[lastDraw]);\n    else if (lastColorDraw != NoCard)\n        CompLeave(t.HoldCard[lastColorDraw]);", "    if (lastColorDraw != NoCard)\n        CompLeave(t.HoldCard[lastColorDraw]);\n    else if (lastDraw != NoCard)\n        CompLeave(t.HoldCard[lastDraw]);")], GAME),
    ("wild-tests-swapped", "game/Computer.cpp", [("int k = CheckHoldDraw();\n        if (k != NoCard && Eager(*this, nearOn, t.ThinkDraw)) {", "int k = CheckHoldColor();\n        if (k != NoCard && Eager(*this, nearOn, t.ThinkColor)) {"), ("k = CheckHoldColor();\n            if (k != NoCard && Eager(*this, nearOn, t.ThinkColor)) {", "k = CheckHoldDraw();\n            if (k != NoCard && Eager(*this, nearOn, t.ThinkDraw)) {")], GAME),
    ("stack-uses-thinkcolor", "game/Computer.cpp", [("if (Eager(*this, nearOn, t.ThinkDraw))\n            CompLeaveDraw();", "if (Eager(*this, nearOn, t.ThinkColor))\n            CompLeaveDraw();")], GAME),
    ("color-number-always", "game/Computer.cpp", [("k != NoCard && Eager(*this, nearOn, t.ThinkColor)", "Eager(*this, nearOn, t.ThinkColor) && k != NoCard")], GAME),
    ("colour-random-ge10", "game/Computer.cpp", [("t.HoldSu > ManyCards", "t.HoldSu >= ManyCards")], GAME),
    ("colour-random-n3", "game/Computer.cpp", [("colour = GetRandom(ctx_.random, 4);", "colour = GetRandom(ctx_.random, 3);")], GAME),
    ("colour-no-count-test", "game/Computer.cpp", [("if (counts[colour] == 0 || t.HoldSu > ManyCards)", "if (t.HoldSu > ManyCards)")], GAME),
    ("counts-wild-as-blue", "game/Computer.cpp", [("if (t.CardCol >= 0 && t.CardCol < WildColour) ++colSu[t.CardCol];", "if (t.CardCol >= 0) ++colSu[t.CardCol % 4];")], GAME),
    ("personality-p3-color", "game/ComputerChoices.cpp", [("return {3, 2, 3, 5, SelectRandom};", "return {3, 2, 3, 4, SelectRandom};")], GAME),
    ("most-frequent-le", "game/ComputerChoices.cpp", [("if (count[i] < count[j]) {", "if (count[i] <= count[j]) {")], GAME),
    # --- rules and turn order ---
    ("last-wild-at-two", "game/Rules.cpp", [("if (t.HoldSu == 1 && IsWild(kind)) return LeaveNg;", "if (t.HoldSu == 2 && IsWild(kind)) return LeaveNg;")], GAME),
    ("draw-on-colordraw-refused", "game/Rules.cpp", [("    if (tableKind == KindColorDraw && kind == KindDraw) return LeaveOk;\n", "")], GAME),
    ("live-colordraw-open", "game/Rules.cpp", [("if (game.LeaveOn == 1 && tableKind == KindColorDraw) return LeaveNg;", "if (game.LeaveOn == 2 && tableKind == KindColorDraw) return LeaveNg;")], GAME),
    ("live-draw-no-colordraw", "game/Rules.cpp", [("return kind == KindDraw || kind == KindColorDraw ? LeaveOk : LeaveNg;", "return kind == KindDraw ? LeaveOk : LeaveNg;")], GAME),
    ("holdcard-skips-first", "game/Rules.cpp", [("for (int i = 0; i < count; ++i) {", "for (int i = 1; i < count; ++i) {")], GAME),
    ("skip-wraps-at-3", "game/Rules.cpp", [("player = off || player == 4 ? 1 : player + 1;", "player = off || player == 3 ? 1 : player + 1;")], GAME),
    # --- deck and drawing ---
    ("shuffle-n-1", "game/Deck.cpp", [("GetRandom(ctx_.random, CardCount - i) + 1;", "GetRandom(ctx_.random, CardCount - i - 1) + 1;")], GAME),
    ("rebuild-keeps-colordraw", "game/Deck.cpp", [("if (HeldOrOnTable(game.CardOwner[c]) || c >= FirstColorDraw) deck[j] = NoCard;", "if (HeldOrOnTable(game.CardOwner[c])) deck[j] = NoCard;")], GAME),
    ("getcard-keeps-leaveon", "game/Deck.cpp", [("    game.LeaveOn = 0;\n    return card;", "    return card;")], GAME),
    ("penalty-size", "game/Deck.cpp", [("const int n = game.DrawRen * (game.DrawSet + 1);", "const int n = game.DrawRen * game.DrawSet + 1;")], GAME),
    ("penalty-keeps-stack", "game/Deck.cpp", [("        game.CardOwner[c] = p;\n    }\n    game.DrawRen = 0;", "        game.CardOwner[c] = p;\n    }")], GAME),
    ("sort-descending", "game/Deck.cpp", [("const bool swap = s == 0 ? list[i] > list[j] : list[i] < list[j];", "const bool swap = s == 0 ? list[i] < list[j] : list[i] > list[j];")], GAME),
    # --- round flow ---
    ("dealer-n3", "game/RoundFlow.cpp", [("const int r = GetRandom(ctx_.random, 4);", "const int r = GetRandom(ctx_.random, 3);")], GAME),
    ("dealer-mirrored", "game/RoundFlow.cpp", [("g.Win(r + 1) = 1;", "g.Win(4 - r) = 1;")], GAME),
    ("wild-start-pile-hole", "game/RoundFlow.cpp", [("            g.Yama[i] = t.Deck[i];\n            break;", "            break;")], GAME),
    ("skip-start-ignored", "game/RoundFlow.cpp", [("    if (startKind == KindSkip) SkipPlayer();\n", "")], GAME),
    ("reverse-start-ignored", "game/RoundFlow.cpp", [("g.Direction = startKind == KindReverse ? DirRight : DirLeft;", "g.Direction = DirLeft;")], GAME),
    ("draw-start-ignored", "game/RoundFlow.cpp", [("g.DrawRen = startKind == KindDraw ? 1 : 0;", "g.DrawRen = 0;")], GAME),
    ("start-card-in-pile", "game/RoundFlow.cpp", [("for (int i = 0; i <= StartCell; ++i) g.Yama[i] = NoCard;", "for (int i = 0; i < StartCell; ++i) g.Yama[i] = NoCard;")], GAME),
    ("points-skip-is-9", "game/RoundFlowScore.cpp", [("if (cardNum >= KindDraw && cardNum <= KindSkip) return 10;", "if (cardNum >= KindDraw && cardNum < KindSkip) return 10;")], GAME),
    ("dealer-moves-after-yamaend", "game/RoundFlowScore.cpp", [("if (g.YamaEnd != 1 && t.WinPlayer >= 1 && t.WinPlayer <= 4) {", "if (t.WinPlayer >= 1 && t.WinPlayer <= 4) {")], GAME),
    ("hiscore-window-behind-dialog", "game/RoundFlowScore.cpp", [("if (g.GameNo == LastRound && t.DialogOn == 0) DisplayHiScore();", "if (g.GameNo == LastRound) DisplayHiScore();")], GAME),
    ("merge-after-round-4", "game/RoundFlowScore.cpp", [("if (g.GameNo == LastRound) SetHiScore();", "if (g.GameNo == LastRound - 1) SetHiScore();")], GAME),
    # --- turn engine and the person's moves ---
    ("tick-redraws-own-turn", "game/TurnEngine.cpp", [("if (g.GamePlayer == t.DispPlayer && g.GamePlayer != 1) return;", "if (g.GamePlayer == t.DispPlayer) return;")], GAME),
    ("think-slow-cell", "game/TurnEngine.cpp", [("if (think[0] == -1) {", "if (think[0] == 0) {")], GAME),
    ("end-stack-to-person", "game/TurnEngine.cpp", [("step([&] { GetDrawCard(g.GamePlayer); });", "step([&] { GetDrawCard(1); });")], GAME),
    ("end-no-redraw", "game/TurnEngine.cpp", [("            g.LeaveOn = 0;\n            step([&] { DisplayTable(); });", "            g.LeaveOn = 0;")], GAME),
    # Equivalent: GetCard has already cleared LeaveOn when the stack is paid; the
    # line only keeps the redraw safe should that change.
    ("end-keeps-leaveon", "game/TurnEngine.cpp", [("            g.LeaveOn = 0;\n            step([&] { DisplayTable(); });", "            step([&] { DisplayTable(); });")], GAME),
    ("auto-stack-of-two", "game/TurnEngine.cpp", [("        if (g.DrawRen != 0) {\n            step([&] { GetDrawCard(1); });", "        if (g.DrawRen > 1) {\n            step([&] { GetDrawCard(1); });")], GAME),
    ("person-drawn-not-counted", "game/PlayerMoves.cpp", [("    t.HoldSu = t.HoldSu + 1;\n    if (m.CheckLeave(c) == LeaveOk) {", "    if (m.CheckLeave(c) == LeaveOk) {")], GAME),
    ("card-click-unguarded", "game/PlayerMoves.cpp", [("    if (t.CardClick != 1) return;\n    // A place", "    // A place")], GAME),
    ("stack-restarts", "game/TableCard.cpp", [("? g.DrawRen + 1 : 0;", "? 1 : 0;")], GAME),
    ("colordraw-one-victim", "game/TableCard.cpp", [("        g.DrawRen = stack;\n        m.GetDrawCard(p);", "        m.GetDrawCard(p);")], GAME),
    # --- scores ---
    ("best-tie-date-lt", "records/HiScoreRecord.cpp", [("return rowTen < ten || (rowTen == ten && rowYmd <= ymdText);", "return rowTen < ten || (rowTen == ten && rowYmd < ymdText);")], SCORES),
    ("worst-ge", "records/HiScoreRecord.cpp", [("return rowTen > ten || (rowTen == ten && rowYmd <= ymdText);", "return rowTen >= ten || (rowTen == ten && rowYmd <= ymdText);")], SCORES),
    ("merge-three-players", "scores/ScoreFile.cpp", [("for (int k = 0; k < 4; ++k) InsertBest(record, *names[k], ymd, totals[k]);", "for (int k = 0; k < 3; ++k) InsertBest(record, *names[k], ymd, totals[k]);")], SCORES),
    ("total-wraps", "scores/ScoreFile.cpp", [("return static_cast<std::int16_t>(std::clamp<int>(total, std::numeric_limits<std::int16_t>::min(),\n                                                     std::numeric_limits<std::int16_t>::max()));", "return static_cast<std::int16_t>(total);")], SCORES),
    ("hs-worst-two-red", "scores/frm_HScore.cpp", [("i <= 2 ? Red : White", "i <= 1 ? Red : White")], ["scores_tests"]),
    ("hs-cyan-green-swapped", "scores/frm_HScore.cpp", [("i == 1 ? Cyan : i == 2 ? Green : White", "i == 1 ? Green : i == 2 ? Cyan : White")], ["scores_tests"]),
    ("hs-worst-row-step", "scores/frm_HScore.cpp", [("DefineRow(worst, i, 3360 + 240 * i,", "DefineRow(worst, i, 3360 + 250 * i,")], ["scores_tests"]),
    ("grouping-of-4", "scores/ScoreFormat.cpp", [("(digits.size() - i) % 3 == 0", "(digits.size() - i) % 4 == 0")], SCORES),
    ("right-align-cut", "scores/ScoreFormat.cpp", [("if (text.size() >= width) return std::u16string(text.substr(0, width));", "if (text.size() >= width) return std::u16string(text.substr(0, width - 1));")], SCORES),
    # --- settings ---
    ("conf-position", "settings/ConfSearch.cpp", [("const long position = static_cast<long>(k) * static_cast<long>(ConfRecordSize);", "const long position = static_cast<long>(k) * static_cast<long>(ConfRecordSize) + 1;")], SETTINGS),
    ("conf-overflow-ge", "settings/ConfSearch.cpp", [("if (position > std::numeric_limits<std::int16_t>::max() ||", "if (position > std::numeric_limits<std::int16_t>::max() - 118 ||")], SETTINGS),
    ("search-step-2", "settings/ConfSearch.cpp", [("result.k += 1;", "result.k += 2;")], SETTINGS),
    ("conf-empty-lt2", "settings/ConfFile.cpp", [("OpenMode::Exclusive);\n    if (ConfLength(ctx, label) < 1) {", "OpenMode::Exclusive);\n    if (ConfLength(ctx, label) < 2) {")], SETTINGS),
    ("default-draw-option", "settings/ConfFile.cpp", [("c.OptDraw = {0, 0, -1, 0};", "c.OptDraw = {0, -1, 0, 0};")], SETTINGS),
    ("conf-version", "settings/ConfFile.cpp", [("c.ConfVer = t.VerMajor * 100 + t.VerMinor * 10 + t.VerRevision;", "c.ConfVer = t.VerMajor * 100 + t.VerMinor + t.VerRevision;")], SETTINGS),
    # --- platform ---
    ("utf8-skip-two", "platform/Iconv.cpp", [("const std::size_t skip = std::min(step, inLeft);", "const std::size_t skip = std::min(step + 1, inLeft);")], PLATFORM),
    ("eof-on-full-read", "platform/BinaryFile.cpp", [("eof_ = done < buffer.size();", "eof_ = done <= buffer.size();")], PLATFORM + SETTINGS),
    # Equivalent: position 0 is offset -1, which pread and pwrite refuse with the
    # same EINVAL.
    ("position-zero-allowed", "platform/BinaryFile.cpp", [("if (position < 1) Fail(EINVAL, \"bad position\");", "if (position < 0) Fail(EINVAL, \"bad position\");")], PLATFORM),
    ("missed-ticks-pile-up", "platform/VirtualPump.cpp", [("timer.due = pump.now_ + timer.interval;", "timer.due = timer.due + timer.interval;")], PLATFORM),
    ("tick-reentered", "platform/VirtualPump.cpp", [("if (!timer->inTick) consider(timer->due, timer->seq, true, id);", "consider(timer->due, timer->seq, true, id);")], PLATFORM),
    ("wait-ends-after", "platform/EventPump.cpp", [("if (elapsed >= seconds) return;", "if (elapsed > seconds) return;")], PLATFORM),
    ("random-23-bits", "platform/Random.cpp", [(">> 8;", ">> 9;")], PLATFORM),
    ("unload-no-wake", "platform/forms/Form.cpp", [("    env_.Pump().Wake();\n}", "}")], FORMS),
    ("keypad-digits", "platform/qt/KeyCodes.cpp", [("return 96 + (key - Qt::Key_0);", "return 95 + (key - Qt::Key_0);")], QT),
    ("insert-key", "platform/qt/KeyCodes.cpp", [("        case Qt::Key_Insert:\n            return 45;", "        case Qt::Key_Insert:\n            return 44;")], QT),
    ("qt-wake-empty", "platform/qt/QtPump.cpp", [("    for (const Frame& frame : loops_) frame.loop->quit();\n}", "}")], QT),
    ("username-no-nul-room", "platform/UserName.cpp", [("if (bytes.size() + 1 <= size) {", "if (bytes.size() <= size) {")], PLATFORM),
    # --- data files: the judged open (shared folder), the whole-or-nothing writes ---
    ('trust-every-link', 'platform/JudgedOpen.cpp', [('return link.st_uid == ::geteuid() || link.st_uid == folder.st_uid || link.st_uid == 0;', 'return true;')], ["platform_tests"]),
    ('trust-not-folder-owner', 'platform/JudgedOpen.cpp', [('link.st_uid == ::geteuid() || link.st_uid == folder.st_uid || link.st_uid == 0', 'link.st_uid == ::geteuid() || link.st_uid == 0')], ["platform_tests"]),
    ('trust-not-root', 'platform/JudgedOpen.cpp', [('link.st_uid == ::geteuid() || link.st_uid == folder.st_uid || link.st_uid == 0', 'link.st_uid == ::geteuid() || link.st_uid == folder.st_uid')], ["converter_tests", "platform_tests"]),
    ('trust-not-self', 'platform/JudgedOpen.cpp', [('link.st_uid == ::geteuid() || link.st_uid == folder.st_uid || link.st_uid == 0', 'link.st_uid == folder.st_uid || link.st_uid == 0')], ["platform_tests"]),
    ('second-name-allowed', 'platform/JudgedOpen.cpp', [('if (now.st_nlink > 1)', 'if (now.st_nlink > 2)')], ["converter_tests", "platform_tests"]),
    # equivalent alone: the inode check sends a followed link back to the walk, which judges it; killed with the check gone too (final-follows-unchecked)
    ('final-follows', 'platform/JudgedOpen.cpp', [('flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY', 'flags | O_CLOEXEC | O_NOCTTY')], ["platform_tests"]),
    # equivalent alone: O_NOFOLLOW refuses a link, and kind and names are checked on the opened file; killed with O_NOFOLLOW gone too
    ('final-not-compared', 'platform/JudgedOpen.cpp', [('if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) return {};', '')], ["platform_tests"]),
    ('final-follows-unchecked', 'platform/JudgedOpen.cpp', [('flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY', 'flags | O_CLOEXEC | O_NOCTTY'), ('if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) return {};', '')], ["platform_tests"]),
    ('fifo-kept-unchecked', 'platform/JudgedOpen.cpp', [('        RefuseIfNotRegular(now);\n', ''), ('if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) return {};', '')], ["platform_tests"]),
    ('eexist-reported', 'platform/JudgedOpen.cpp', [('if (errno == EEXIST) return {};', 'if (errno == EEXIST) Fail(errno, "open");')], ["platform_tests"]),
    ('dangling-link-created', 'platform/JudgedOpen.cpp', [('if (links > 0 || !last)', 'if (!last)')], ["game_tests", "platform_tests"]),
    ('no-link-limit', 'platform/JudgedOpen.cpp', [('if (++links > MaxLinks) Fail(ELOOP, "open");', '++links;')], ["platform_tests"]),
    ('absolute-from-here', 'platform/JudgedOpen.cpp', [('                folder = Fd(::open("/", Folder));\n', '')], ["platform_tests"]),
    ('target-appended', 'platform/JudgedOpen.cpp', [('names.insert(names.begin(), parts.begin(), parts.end());', 'names.insert(names.end(), parts.begin(), parts.end());')], ["platform_tests"]),
    ('missing-link-is-error', 'platform/JudgedOpen.cpp', [('            if (!createMissing) return {Outcome::Missing, {}};\n', ''), ('                Fail(ENOENT, "open: a symbolic link to nothing stands in the data file\'s place");', '                Fail(ENOENT, "open: a symbolic link to nothing stands in the data file\'s place");\n            if (!createMissing) return {Outcome::Missing, {}};')], ["converter_tests"]),
    ('created-exec-bits', 'platform/JudgedOpen.cpp', [('Stat(folder.Get()).st_mode & 0666', 'Stat(folder.Get()).st_mode & 0777')], ["converter_tests", "game_tests"]),
    ('created-no-fchmod', 'platform/JudgedOpen.cpp', [('            ::fchmod(made.Get(), Stat(folder.Get()).st_mode & 0666);\n', '')], ["converter_tests", "game_tests"]),
    # equivalent for the program: more opens give EAGAIN under a racer (23-328 of 3000 against 0-3), and every routine's retry rule opens again
    ('one-turn', 'platform/JudgedOpen.cpp', [('for (int turn = 0; turn < 8; ++turn)', 'for (int turn = 0; turn < 1; ++turn)')], ["platform_tests"]),
    ('fifo-not-refused-first', 'platform/JudgedOpen.cpp', [('        RefuseIfNotRegular(st);\n        // The real open', '        // The real open')], ["game_tests", "platform_tests"]),
    # equivalent alone: the inode check makes the opened file the regular file looked at; killed with that check gone too (fifo-kept-unchecked)
    ('not-regular-after-open', 'platform/JudgedOpen.cpp', [('        RefuseIfNotRegular(now);\n', '')], ["platform_tests"]),
    # equivalent: the next openat through a non-folder fails with ENOTDIR itself
    ('dir-not-checked', 'platform/JudgedOpen.cpp', [('if (!S_ISDIR(st.st_mode)) Fail(ENOTDIR, "open");', '')], ["platform_tests"]),
    ('foreign-no-refusal-kind', 'platform/JudgedOpen.cpp', [('                     Refusal::ForeignLink);', '                     Refusal::None);')], ["converter_tests", "platform_tests"]),
    ('no-nonblock', 'platform/BinaryFile.cpp', [('(writable ? O_RDWR : O_RDONLY) | O_NONBLOCK;', '(writable ? O_RDWR : O_RDONLY);')], ["platform_tests"]),
    # equivalent: O_NONBLOCK changes nothing for a regular file
    ('nonblock-kept', 'platform/BinaryFile.cpp', [('    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);\n', '')], ["platform_tests"]),
    ('shared-lock', 'platform/BinaryFile.cpp', [('::flock(fd, LOCK_EX | LOCK_NB)', '::flock(fd, LOCK_SH | LOCK_NB)')], ["game_tests", "platform_tests"]),
    ('undo-no-cut', 'platform/BinaryFile.cpp', [('        while (::ftruncate(fd_, write.lengthBefore) != 0 && errno == EINTR) {\n        }\n', '')], ["game_tests", "platform_tests"]),
    ('undo-no-restore', 'platform/BinaryFile.cpp', [('    PwriteAll(fd_, write.old.data(), write.old.size(), write.offset);\n}', '}')], ["game_tests", "platform_tests"]),
    ('covered-one-short', 'platform/BinaryFile.cpp', [('std::clamp<off_t>(write.lengthBefore - write.offset, 0,', 'std::clamp<off_t>(write.lengthBefore - write.offset - 1, 0,')], ["game_tests", "platform_tests"]),
    ('close-keeps-failed-writes', 'platform/BinaryFile.cpp', [('    if (err != 0) {\n        UndoAll();\n        Fail(err, "close");', '    if (err != 0) {\n        Fail(err, "close");')], ["game_tests", "platform_tests"]),
    ('close-no-reapply', 'platform/BinaryFile.cpp', [('void BinaryFile::Reapply() {\n    if (writesInFile_) return;', 'void BinaryFile::Reapply() {\n    return;')], ["game_tests", "platform_tests"]),
    ('discard-no-undo', 'platform/BinaryFile.cpp', [('void BinaryFile::Discard() noexcept {\n    if (fd_ < 0) return;\n    UndoAll();', 'void BinaryFile::Discard() noexcept {\n    if (fd_ < 0) return;')], ["converter_tests", "game_tests", "platform_tests"]),
    ('flush-error-ignored', 'platform/BinaryFile.cpp', [('if (errno != EINVAL && errno != ENOSYS) err = errno;', 'if (errno != EINVAL && errno != ENOSYS) err = 0;')], ["platform_tests"]),
    ('flush-einval-reported', 'platform/BinaryFile.cpp', [('if (errno != EINVAL && errno != ENOSYS) err = errno;', 'if (errno != ENOSYS) err = errno;')], ["platform_tests"]),
    ('flush-unwritten', 'platform/BinaryFile.cpp', [('!writes_.empty() && ::fdatasync(fd_) != 0', '::fdatasync(fd_) != 0')], ["platform_tests"]),
    ('torn-write-kept', 'platform/BinaryFile.cpp', [('    if (err != 0) {\n        Undo(write);\n        Fail(err, "write");', '    if (err != 0) {\n        Fail(err, "write");')], ["game_tests", "platform_tests"]),
    # --- converter ---
    ("cv-busy-unnamed", "converter/FileFailure.cpp", [("        case EWOULDBLOCK:\n        case EBUSY:\n", "        case EWOULDBLOCK:\n")], CONVERTER),
    ("cv-eperm-unnamed", "converter/FileFailure.cpp", [("        case EACCES:\n        case EPERM:\n", "        case EACCES:\n")], CONVERTER),
    ("cv-quota-unnamed", "converter/FileFailure.cpp", [("        case ENOSPC:\n        case EDQUOT:\n", "        case ENOSPC:\n")], CONVERTER),
    ("cv-errno-no-blank", "converter/FileFailure.cpp", [("u\"(エラー番号 \" + Decimal(errnum)", "u\"(エラー番号\" + Decimal(errnum)")], CONVERTER),
    ("cv-fifo-is-regular", "converter/FileFailure.cpp", [("!std::filesystem::is_regular_file(status);", "std::filesystem::is_directory(status);")], CONVERTER),
    ("cv-not-regular-ignored", "converter/FileFailure.cpp", [("    else if (failure.NotARegularFile())\n        why = u\"通常のファイルではありません。\";", "    else if (false)\n        why = u\"通常のファイルではありません。\";")], CONVERTER),
    ("cv-foreign-link-unnamed", "converter/FileFailure.cpp", [("if (failure.Refused() == Refusal::ForeignLink)", "if (false)")], CONVERTER),
    ("cv-second-name-unnamed", "converter/FileFailure.cpp", [("else if (failure.Refused() == Refusal::SecondName)", "else if (false)")], CONVERTER),
    ("cv-write-says-open", "converter/FileFailure.cpp", [("what = file + u\"に書き込めませんでした。\";", "what = file + u\"を開けませんでした。\";")], CONVERTER),
    ("cv-unforeseen-text", "converter/FileFailure.cpp", [("u\"予期しないエラーです。\"", "u\"予期しないエラー。\"")], CONVERTER),
    ("cv-box-not-critical", "converter/UnhandledError.cpp", [("forms::msgbox::Critical, u\"Recmig32\"", "forms::msgbox::Exclamation, u\"Recmig32\"")], CONVERTER),
    ("cv-guard-keeps-file", "converter/UnhandledError.h", [("        file1.Discard();\n        ShowUnhandledError(env, e);\n        env.End", "        ShowUnhandledError(env, e);\n        env.End")], CONVERTER),
    ("cv-guard-exit-0", "converter/UnhandledError.h", [("env.End(UnhandledErrorExitCode);", "env.End(0);")], CONVERTER),
    ("cv-end-hook-empty", "converter/RunRecmig.cpp", [("[&file] { file.Discard(); }", "[] {}")], CONVERTER),
    ("cv-run-exit-0", "converter/RunRecmig.cpp", [("        return UnhandledErrorExitCode;", "        return 0;")], CONVERTER),
    ("cv-default-best-99", "converter/recmigf.cpp", [("u\"90.01.01\", -100, 500);", "u\"90.01.01\", -99, 500);")], CONVERTER),
    ("cv-default-date", "converter/recmigf.cpp", [("u\"90.01.01\", -100, 500);", "u\"96.01.01\", -100, 500);")], CONVERTER),
    ("cv-empty-lt2", "converter/recmigf.cpp", [("if (file.Length() < 1) {", "if (file.Length() < 2) {")], CONVERTER),
    ("cv-version-by-ninth-date", "converter/recmigf.cpp", [("ctx_.OldData.OldMaxYmd[9].Text()", "ctx_.OldData.OldMaxYmd[8].Text()")], CONVERTER),
    ("cv-empty-kept", "converter/recmigf.cpp", [("                if (emptyFound) OnFile(old, FileStep::Delete, [&] { BinaryFile::Delete(old); });\n", "")], CONVERTER),
    ("cv-ok-on-100", "converter/recmigf.cpp", [("u\"成績履歴がないのでコンバートはできません。\");\n                cmd_Ok.SetEnabled(false);", "u\"成績履歴がないのでコンバートはできません。\");")], CONVERTER),
    ("cv-100-converts", "converter/recmigf.cpp", [("if (ctx_.OldVer == OldVerNone || ctx_.OldVer == OldVer100) {", "if (ctx_.OldVer == OldVerNone) {")], CONVERTER),
    ("cv-nine-best-rows", "converter/recmigf.cpp", [("for (std::size_t k = 0; k < 10; ++k) SetRecord(", "for (std::size_t k = 0; k < 9; ++k) SetRecord(")], CONVERTER),
    ("cv-worst-not-carried", "converter/recmigf.cpp", [("    InsertWorst(ctx_.ScoreData, old.OldMinName.Narrowed<HiScoreNameLen>(), old.OldMinYmd, old.OldMinTen);\n", "")], CONVERTER),
    ("cv-done-title", "converter/recmigf.cpp", [("forms::msgbox::Question, u\"完了!!\");", "forms::msgbox::Question, u\"完了！！\");")], CONVERTER),
    ("cv-unload-exit-1", "converter/recmigf.cpp", [("    (void)cancel;\n    Env().End(0);", "    (void)cancel;\n    Env().End(1);")], CONVERTER),
    ("cv-cancel-caption", "converter/recmigf.cpp", [("cmd_Cancel.SetCaption(u\"ｷｬﾝｾﾙ\");", "cmd_Cancel.SetCaption(u\"キャンセル\");")], CONVERTER),
    # --- records ---
    ("rc-conf-hukirev-at", "records/ConfRecord.cpp", [("PutInt16(out, conf::HukiDrawAt + 2, r.HukiRev);", "PutInt16(out, conf::HukiDrawAt + 3, r.HukiRev);")], RECORDS_CONF),
    ("rc-conf-hukierr-read", "records/ConfRecord.cpp", [("r.HukiErr = GetInt16(in, conf::HukiDrawAt + 14);", "r.HukiErr = GetInt16(in, conf::HukiDrawAt + 12);")], RECORDS_CONF),
    ("rc-conf-manual-dispyama", "records/ConfRecord.cpp", [("PutInt16(out, conf::ManualAt, r.Manual);\n    PutInt16(out, conf::DispYamaAt, r.DispYama);", "PutInt16(out, conf::ManualAt, r.DispYama);\n    PutInt16(out, conf::DispYamaAt, r.Manual);")], RECORDS_CONF),
    ("rc-conf-optdraw-stride", "records/ConfRecord.cpp", [("PutInt16(out, conf::OptDrawAt + 2 * i, r.OptDraw[i]);", "PutInt16(out, conf::OptDrawAt + i, r.OptDraw[i]);")], RECORDS_CONF),
    ("rc-conf-optcomp-read", "records/ConfRecord.cpp", [("r.OptComp[i] = GetInt16(in, conf::OptCompAt + 2 * i);", "r.OptComp[i] = GetInt16(in, conf::OptHukiAt + 2 * i);")], RECORDS_CONF),
    ("rc-conf-opthuki-at", "records/ConfRecord.h", [("constexpr std::size_t OptHukiAt = 112;", "constexpr std::size_t OptHukiAt = 111;")], RECORDS_CONF),
    ("rc-hi-maxten-at", "records/HiScoreRecord.cpp", [("constexpr std::size_t MaxTenAt = 220;", "constexpr std::size_t MaxTenAt = 222;")], RECORDS_SCORE),
    ("rc-hi-minymd-at", "records/HiScoreRecord.cpp", [("constexpr std::size_t MinYmdAt = 310;", "constexpr std::size_t MinYmdAt = 312;")], RECORDS_SCORE),
    ("rc-hi-ymd-stride", "records/HiScoreRecord.cpp", [("PutTextField(out, ymdAt + HiScoreYmdLen * k, ymds[k]);", "PutTextField(out, ymdAt + (HiScoreYmdLen - 1) * k, ymds[k]);")], RECORDS_SCORE),
    ("rc-hi-shift-stops-early", "records/HiScoreRecord.cpp", [("for (std::size_t k = Rows - 1; k > i; --k) {", "for (std::size_t k = Rows - 1; k > i + 1; --k) {")], RECORDS_SCORE),
    ("rc-hi-last-row-closed", "records/HiScoreRecord.cpp", [("while (i < Rows && !goesAbove(", "while (i < Rows - 1 && !goesAbove(")], RECORDS_SCORE),
    ("rc-hi-worst-tie-date-lt", "records/HiScoreRecord.cpp", [("return rowTen > ten || (rowTen == ten && rowYmd <= ymdText);", "return rowTen > ten || (rowTen == ten && rowYmd < ymdText);")], RECORDS_SCORE),
    ("rc-hi-fill-four-worst", "records/HiScoreRecord.cpp", [("for (int i = 0; i < MinRows; ++i) {", "for (int i = 1; i < MinRows; ++i) {")], RECORDS_SCORE),
    ("rc-hi-game-default-worst", "records/HiScoreRecord.cpp", [("u\"96.01.01\", 100, 0);", "u\"96.01.01\", 100, 1);")], RECORDS_SCORE),
    ("rc-hi-carried-name-retyped", "records/HiScoreRecord.cpp", [("InsertBestInto(record.MaxName, record.MaxYmd, record.MaxTen, name, ymd, ymd.Text(), ten);", "InsertBestInto(record.MaxName, record.MaxYmd, record.MaxTen, ScoreName(name.Text()), ymd, ymd.Text(), ten);")], RECORDS_SCORE),
    ("rc-int16-high-shift", "records/Int16Field.h", [("out[at + 1] = static_cast<std::uint8_t>(u >> 8);", "out[at + 1] = static_cast<std::uint8_t>(u >> 7);")], RECORDS_CONF + RECORDS_SCORE),
    ("rc-int16-read-high-only", "records/Int16Field.h", [("in[at] | (in[at + 1] << 8)", "in[at + 1] | (in[at + 1] << 8)")], RECORDS_CONF + RECORDS_SCORE),
    ("rc-old-maxymd-at", "records/OldHiScoreRecord.cpp", [("constexpr std::size_t OldMaxYmdAt = 246;", "constexpr std::size_t OldMaxYmdAt = 245;")], RECORDS_OLD),
    ("rc-old-minten-at", "records/OldHiScoreRecord.cpp", [("constexpr std::size_t OldMinTenAt = 374;", "constexpr std::size_t OldMinTenAt = 372;")], RECORDS_OLD),
    ("rc-old-nine-rows", "records/OldHiScoreRecord.cpp", [("for (std::size_t k = 0; k < 10; ++k) {", "for (std::size_t k = 0; k < 9; ++k) {")], RECORDS_OLD),
    ("rc-trim-keeps-ideographic", "records/TrimSpace.cpp", [(" || text[n - 1] == u'\\u3000'", "")], TRIM),
    ("rc-trim-keeps-nul", "records/TrimSpace.cpp", [(" || text[n - 1] == u'\\0'", "")], TRIM),
    ("rc-trim-keeps-first", "records/TrimSpace.cpp", [("while (n > 0 &&", "while (n > 1 &&")], TRIM),
    # --- core ---
    ("co-card-kind-halves", "core/Cards.cpp", [("t.CardNum = p == 0 ? 0 : (p + 1) / 2;", "t.CardNum = p / 2;")], CORE),
    ("co-card-100-coloured", "core/Cards.cpp", [("if (c >= 0 && c < FirstColor) {", "if (c >= 0 && c <= FirstColor) {")], CORE),
    ("co-card-104-color", "core/Cards.cpp", [("c >= FirstColor && c < FirstColorDraw;", "c >= FirstColor && c <= FirstColorDraw;")], CORE),
    ("co-card-picture-stride", "core/Cards.cpp", [("t.CardImgNo = t.CardCol * KindsPerColour + t.CardNum;", "t.CardImgNo = t.CardCol * (KindsPerColour - 1) + t.CardNum;")], CORE),
    ("co-green-dark", "core/CardPictures.cpp", [("{0, 0, 255}, {0, 255, 0}, {255, 0, 0}", "{0, 0, 255}, {0, 128, 0}, {255, 0, 0}")], CORE),
    ("co-corner-rev", "core/CardPictures.cpp", [("{u\"Draw\", u\"Reverse\", u\"Skip\"}", "{u\"Draw\", u\"Rev\", u\"Skip\"}")], CORE),
    ("co-big-signs-swapped", "core/CardPictures.cpp", [("{u\"D\", u\"R\", u\"S\"}", "{u\"D\", u\"S\", u\"R\"}")], CORE),
    ("co-wild-no-disc", "core/CardPictures.cpp", [("    face.disc = Bodies;\n", "")], CORE),
    ("co-icon-red-8", "core/CardPictures.cpp", [("ColouredFace(2, 7)}", "ColouredFace(2, 8)}")], CORE),
    ("co-win3-is-win4", "core/GameRecord.cpp", [("        case 3: return Win3;", "        case 3: return Win4;")], CORE),
    ("co-point2-is-point3", "core/GameRecord.cpp", [("        case 2: return Point2;", "        case 2: return Point3;")], CORE),
    ("co-last2-is-last3", "core/TableState.cpp", [("        case 2: return PlayerLast2;", "        case 2: return PlayerLast3;")], CORE),
    ("co-card4-is-card3", "core/TableState.cpp", [("        default: return PlayerCard4;", "        default: return PlayerCard3;")], CORE),
    ("co-random-rounds", "core/Helpers.cpp", [("return static_cast<int>(product);", "return static_cast<int>(std::lround(product));")], CORE),
    ("co-fatal-sign-lost", "core/Helpers.cpp", [("prompt += value < 0 ? u'-' : u' ';", "prompt += u' ';")], CORE),
    ("co-fatal-zero-number", "core/Helpers.cpp", [("    if (number == 0) return prompt;\n", "")], CORE),
    ("co-fatal-title", "core/Helpers.cpp", [("u\"致命的エラー!!\"", "u\"致命的エラー！！\"")], CORE),
    ("co-fatal-exit-0", "core/Helpers.cpp", [("    ctx.env.End(1);", "    ctx.env.End(0);")], CORE),
    ("co-fatal-keeps-file", "core/Helpers.cpp", [("    ctx.file1.Discard();\n    const auto prompt", "    const auto prompt")], CORE),
    ("co-retry-ge", "core/Helpers.h", [("if (ctx.RetrySu > RetryMax)", "if (ctx.RetrySu >= RetryMax)")], CORE),
    ("co-pictures-from-0", "core/TablePictures.cpp", [("return static_cast<forms::Picture>(i + 1);", "return static_cast<forms::Picture>(i);")], CORE),
    ("co-arrows-swapped", "core/TablePictures.cpp", [("        store.Add(ArrowDesign(true));\n        store.Add(ArrowDesign(false));", "        store.Add(ArrowDesign(false));\n        store.Add(ArrowDesign(true));")], CORE),
    # --- platform/qt ---
    ("qt-f1-code", "platform/qt/KeyCodes.cpp", [("constexpr int kF1 = 112;", "constexpr int kF1 = 111;")], QT),
    ("qt-alt-mask-8", "platform/qt/KeyCodes.cpp", [("if (m & Qt::AltModifier) mask |= 4;", "if (m & Qt::AltModifier) mask |= 8;")], QT),
    ("qt-backtab-unknown", "platform/qt/KeyCodes.cpp", [("        case Qt::Key_Backtab:\n", "")], QT),
    ("qt-shortcut-f0", "platform/qt/KeyCodes.cpp", [("arg(keyCode - kF1 + 1)", "arg(keyCode - kF1)")], QT),
    ("qt-font-72dpi", "platform/qt/QtConvert.cpp", [("points * 96.0 / 72.0", "points * 72.0 / 72.0")], QT),
    ("qt-shown-past-nul", "platform/qt/QtConvert.cpp", [("ToQString(text.substr(0, text.find(u'\\0')))", "ToQString(text)")], QT),
    ("qt-lone-cr-kept", "platform/qt/QtConvert.cpp", [("    s.replace(QChar(u'\\r'), QChar(u'\\n'));\n", "")], QT),
    # Equivalent: shapes are painted without smoothing and only the signs are
    # smoothed, over opaque bodies, so no painted pixel has an alpha of 1..127;
    # all 58 pictures come out pixel for pixel the same with the cut at 1.
    ("qt-alpha-cut-1", "platform/qt/PicturePainter.cpp", [("qAlpha(line[x]) < 128", "qAlpha(line[x]) < 1")], QT),
    ("qt-ink-inverted", "platform/qt/PicturePainter.cpp", [("return luma > 140 ? QColor(Qt::black) : QColor(Qt::white);", "return luma > 140 ? QColor(Qt::white) : QColor(Qt::black);")], QT),
    ("qt-underline-8", "platform/qt/PicturePainter.cpp", [("sign == QLatin1String(\"9\")", "sign == QLatin1String(\"8\")")], QT),
    ("qt-arrows-same", "platform/qt/PicturePainter.cpp", [("p.rotate(arrow.pointsLeft ? -135 : -45);", "p.rotate(arrow.pointsLeft ? -45 : -45);")], QT),
    ("qt-one-corner", "platform/qt/PicturePainter.cpp", [("    p.rotate(180);\n    PaintCornerSign(p, corner, ink);\n", "    p.rotate(180);\n")], QT),
    ("qt-label-right-left", "platform/qt/GraphicalControls.cpp", [("            return Qt::AlignRight;", "            return Qt::AlignLeft;")], QT),
    ("qt-label-disabled-ink", "platform/qt/GraphicalControls.cpp", [("label.Enabled() ? ToQColor(label.ForeColor()) : QColor(128, 128, 128)", "ToQColor(label.ForeColor())")], QT),
    ("qt-hit-disabled", "platform/qt/GraphicalControls.cpp", [("if (c->Container() != container || !c->Visible() || !c->Enabled()) continue;", "if (c->Container() != container || !c->Visible()) continue;")], QT),
    ("qt-hit-image-full", "platform/qt/GraphicalControls.cpp", [("area = ImageRect(peer, static_cast<const forms::Image&>(*c));", "area = PixelRect(*c);")], QT),
    ("qt-release-elsewhere", "platform/qt/ContainerWidgets.cpp", [("    if (HitTest(*peer, container.BoundControl(), event->position().toPoint()) != pressed) return;\n", "")], QT),
    ("qt-right-button-clicks", "platform/qt/ContainerWidgets.cpp", [("if (!peer || event->button() != Qt::LeftButton) return;", "if (!peer) return;")], QT),
    ("qt-enter-not-click", "platform/qt/ControlWidgets.cpp", [("event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter", "event->key() == Qt::Key_Return")], QT),
    # Equivalent here: a QLineEdit given Enter only emits returnPressed and
    # editingFinished, which nothing connects to, and leaves the event ignored;
    # its parents ignore it too (the key filter sees keys of the focus widget only).
    ("qt-textbox-takes-enter", "platform/qt/ControlWidgets.cpp", [("if (character != 13) QLineEdit::keyPressEvent(event);", "QLineEdit::keyPressEvent(event);")], QT),
    ("qt-textbox-backspace-lost", "platform/qt/ControlWidgets.cpp", [("    if (key == 8) {\n        backspace();\n    } else if", "    if (key == 8) {\n    } else if")], QT),
    ("qt-option-disabled-in-group", "platform/qt/ControlWidgets.cpp", [("other->isVisible() && other->isEnabled()", "other->isVisible()")], QT),
    ("qt-option-no-wrap", "platform/qt/ControlWidgets.cpp", [("(forward ? 1 : n - 1)) % n", "(forward ? 1 : n - 1)) % (n + 1)")], QT),
    ("qt-close-without-box", "platform/qt/FormWindow.cpp", [("if (!peer || !peer->GetForm().ControlBox()) return;", "if (!peer) return;")], QT),
    ("qt-close-behind-modal", "platform/qt/FormWindow.cpp", [("    if (modal && modal != this) return;\n", "")], QT),
    ("qt-question-info", "platform/qt/QtBackend.cpp", [("            return QMessageBox::Question;", "            return QMessageBox::Information;")], QT),
    ("qt-focus-not-followed", "platform/qt/QtBackend.cpp", [("if (control->CanFocus() && form.ActiveControl() != control) form.Focus(control);", "(void)form;")], QT),
    ("qt-preview-ignored", "platform/qt/QtBackend.cpp", [("if (form.PreviewKeyPress(text[0].unicode()) == 0 || !window->Peer()) return true;", "form.PreviewKeyPress(text[0].unicode());")], QT),
    ("qt-margin-5", "platform/qt/QtFormPeer.cpp", [("constexpr int kDialogMargin = 6;", "constexpr int kDialogMargin = 5;")], QT),
    ("qt-maxlength-ignored", "platform/qt/QtFormPeer.cpp", [("w->setMaxLength(c.MaxLength() > 0 ? c.MaxLength() : kNoMaxLength);", "w->setMaxLength(kNoMaxLength);")], QT),
    ("qt-grey-check-ticked", "platform/qt/QtFormPeer.cpp", [("w->setChecked(c.Value() == 1);", "w->setChecked(c.Value() != 0);")], QT),
    ("qt-minbutton-ignored", "platform/qt/WindowFrame.cpp", [("parts.minimize = controlBox && minButton && border", "parts.minimize = controlBox && border")], QT),
    ("qt-frame-close-without-box", "platform/qt/WindowFrame.cpp", [("parts.close = controlBox;", "parts.close = true;")], QT),
    ("qt-frame-fixed-maximizes", "platform/qt/WindowFrame.cpp", [("parts.maximize = controlBox && maxButton && sizable;", "parts.maximize = controlBox && maxButton;")], QT),
    ("qt-frame-dialog-minimizes", "platform/qt/WindowFrame.cpp", [(" && border != forms::BorderStyle::FixedDialog;", ";")], QT),
    ("qt-motif-no-decorations", "platform/qt/WindowFrame.cpp", [("return {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};", "return {kHintsFunctions, functions, decorations, 0, 0};")], QT),
    ("qt-motif-minimize-undrawn", "platform/qt/WindowFrame.cpp", [("functions |= kFuncMinimize, decorations |= kDecorMinimize;", "functions |= kFuncMinimize;")], QT),
    ("qt-fit-never-narrows", "platform/qt/QtConvert.cpp", [("    if (width <= room) return font;\n", "    if (width >= 0) return font;\n")], QT),
    ("qt-fit-smaller-first", "platform/qt/QtConvert.cpp", [("        if (full <= room) return fitted;\n", "        if (full <= room || px > smallest) continue;\n")], QT),
    ("qt-fit-narrowest-80", "platform/qt/QtConvert.cpp", [("constexpr int kNarrowest = 75;", "constexpr int kNarrowest = 80;")], QT),
    ("qt-width-keeps-blanks", "platform/qt/QtConvert.cpp", [("        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);\n", "")], QT),
    ("qt-room-ignored", "platform/qt/GraphicalControls.cpp", [("if (const forms::Control* room = label.TextRoom()) {", "if (const forms::Control* room = nullptr) {")], QT),
    ("qt-room-left-aligned", "platform/qt/GraphicalControls.cpp", [("QRect(static_cast<int>(std::lround(centre - width / 2.0)), inner.top(), width,", "QRect(inner.left(), inner.top(), width,")], QT),
    ("qt-room-edge-ignored", "platform/qt/GraphicalControls.cpp", [("        shown.room = std::min(shown.room, RoomToTheRight(label, shown.area.left()));\n", "")], QT),
    ("qt-box-owner-not-shown", "platform/qt/QtBackend.cpp", [("            if (peer->Window()->isVisible()) parent = peer->Window();", "            parent = peer->Window();")], QT),
    ("qt-dialog-owner-not-shown", "platform/qt/QtFormPeer.cpp", [("        if (ownerPeer && !ownerPeer->window_->isVisible()) ownerPeer = nullptr;\n", "")], QT),
    ("qt-fixed-resizes", "platform/qt/QtFormPeer.cpp", [("return form_.GetBorderStyle() != forms::BorderStyle::Sizable;", "return form_.GetBorderStyle() == forms::BorderStyle::None;")], QT),
    ("qt-tab-order-unsorted", "platform/qt/QtFormPeer.cpp", [("        return a->TabIndex() < b->TabIndex();\n    });\n    for (std::size_t i = 1;", "        return false;\n    });\n    for (std::size_t i = 1;")], QT),
    ("qt-dock-top", "platform/qt/QtFormPeer.cpp", [("const QRect rect(0, client.height() - height, client.width(), height);", "const QRect rect(0, 0, client.width(), height);")], QT),
    ("qt-menu-no-shortcut", "platform/qt/MenuMirror.cpp", [("if (menu.Parent() != nullptr && !shortcut.isEmpty()) text += QChar(u'\\t') + shortcut;", "")], QT),
    ("qt-menu-always-checkable", "platform/qt/MenuMirror.cpp", [("action->setCheckable(menu.Checked());", "action->setCheckable(true);")], QT),
    ("qt-menu-disabled-lost", "platform/qt/MenuMirror.cpp", [("    action->setEnabled(menu.Enabled());\n", "")], QT),
    ("qt-help-no-type-refused", "platform/qt/HelpOpener.cpp", [("    if (type.isEmpty()) return true;", "    if (type.isEmpty()) return false;")], QT),
    # Equivalent with Qt's dispatchers: QTimerInfoList never activates a timer
    # whose previous timeout is still being delivered, so the guard is a second
    # line (platform_tests' TickIsNotReenteredWhileItsHandlerWaits passes without it).
    ("qt-tick-reentered", "platform/qt/QtPump.cpp", [("if (state->stopped || state->inTick) return;", "if (state->stopped) return;")], QT),
    ("qt-month-from-0", "platform/qt/QtPump.cpp", [("out.month = local.tm_mon + 1;", "out.month = local.tm_mon;")], QT),
]


def run(cmd, timeout):
    try:
        return subprocess.run(cmd, cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=timeout, env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).returncode
    except subprocess.TimeoutExpired:
        return "timeout"


# A test program runs in this many shards at once, as ctest -j4 would run its tests.
SHARDS = 4


def run_tests(program, timeout):
    """0 when every shard passed; else the first failing shard's status, or "timeout"."""
    procs = [subprocess.Popen([program], cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen", GTEST_TOTAL_SHARDS=str(SHARDS),
                                       GTEST_SHARD_INDEX=str(i)))
             for i in range(SHARDS)]
    deadline = time.time() + timeout
    status = 0
    for proc in procs:
        try:
            rc = proc.wait(timeout=max(0.1, deadline - time.time()))
        except subprocess.TimeoutExpired:
            rc = "timeout"
        if status == 0 and rc != 0:
            status = rc
    for proc in procs:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return status


def folder_of(path):
    return os.path.dirname(path)


def stop(signum, frame):
    raise KeyboardInterrupt(f"signal {signum}")


def main():
    # A stop by any of these signals still puts the mutated file back. A
    # background job of a shell ignores SIGINT unless it is set here.
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop)
    build = sys.argv[1]
    only = sys.argv[2].split(",") if len(sys.argv) > 2 else []
    results = []
    for name, path, edits, tests in MUTATIONS:
        if only and not any(part in name for part in only):
            continue
        full = os.path.join(ROOT, path)
        if not os.path.exists(full):
            results.append((name, path, "file not found"))
            print(f"{name:32} {path:34} file not found", flush=True)
            continue
        with open(full, encoding="utf-8") as f:
            original = f.read()
        text = original
        ok = True
        for old, new in edits:
            if text.count(old) != 1:
                ok = False
                break
            text = text.replace(old, new)
        if not ok:
            results.append((name, path, "snippet not found"))
            print(f"{name:32} {path:34} snippet not found", flush=True)
            continue
        start = time.time()
        try:
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
            built = run(["cmake", "--build", build, "-j4", "--target", *sorted(set(tests))], 600)
            if built != 0:
                verdict = "does not build"
            else:
                verdict = "SURVIVED"
                for t in sorted(set(tests)):
                    rc = run_tests(os.path.join(build, "tests", t), 300)
                    if rc != 0:
                        verdict = f"killed by {t}" + (" (timeout)" if rc == "timeout" else "")
                        break
        finally:
            with open(full, "w", encoding="utf-8") as f:
                f.write(original)
        results.append((name, path, verdict))
        print(f"{name:32} {path:34} {verdict}  ({time.time() - start:.0f} s)", flush=True)
    # Rebuild the untouched code so the tree is left as it was.
    run(["cmake", "--build", build, "-j4"], 1200)
    survivors = [r for r in results if r[2] == "SURVIVED"]
    killed = [r for r in results if r[2].startswith("killed")]
    print(f"\n{len(results)} mutations: {len(killed)} killed, {len(survivors)} survived, "
          f"{len(results) - len(killed) - len(survivors)} other")
    print(f"\n{'folder':16} {'mutants':>7} {'killed':>7}")
    for folder in sorted({folder_of(r[1]) for r in results}):
        mine = [r for r in results if folder_of(r[1]) == folder]
        print(f"{folder:16} {len(mine):7} {sum(r[2].startswith('killed') for r in mine):7}")
    print()
    for r in survivors:
        print("survivor:", r[0], r[1])
    # An entry that no longer applies means the code moved under the script.
    stale = [r for r in results if r[2] in ("file not found", "snippet not found")]
    for r in stale:
        print("stale:", r[0], r[1], r[2])
    sys.exit(1 if stale else 0)


if __name__ == "__main__":
    main()
