#!/usr/bin/env python3
"""One mutation pass: each entry changes one spot of the code, the affected
test programs are rebuilt and run, and the file is put back. A mutation the
tests do not notice is listed as a survivor.

    tools/mutate.py BUILD_DIR [NAME,NAME...]   (parts of names: run only those)

BUILD_DIR is a configured build tree with the tests (-DVEK_BUILD_TESTS=ON).
Nothing is committed; every file is restored even when the run is stopped.
"""
import os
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

# (name, file, [(old, new), ...], test programs)
MUTATIONS = [
    # --- the computer players ---
    ("eager-bound-n", "game/Computer.cpp", [("GetRandom(m.Ctx().random, think - 1) != 0", "GetRandom(m.Ctx().random, think) != 0")], GAME),
    ("eager-hand-lt2", "game/Computer.cpp", [("return nearOn || t.HoldSu < 3 || chance;", "return nearOn || t.HoldSu < 2 || chance;")], GAME),
    ("eager-hand-le3", "game/Computer.cpp", [("return nearOn || t.HoldSu < 3 || chance;", "return nearOn || t.HoldSu <= 3 || chance;")], GAME),
    ("eager-short-circuit", "game/Computer.cpp", [("    const bool chance = GetRandom(m.Ctx().random, think - 1) != 0;\n    return nearOn || t.HoldSu < 3 || chance;", "    return nearOn || t.HoldSu < 3 || GetRandom(m.Ctx().random, think - 1) != 0;")], GAME),
    ("yama-bound-n", "game/Computer.cpp", [("GetRandom(ctx.random, t.ThinkYama - 1) == 0", "GetRandom(ctx.random, t.ThinkYama) == 0")], GAME),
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
    ("end-keeps-leaveon", "game/TurnEngine.cpp", [("            g.LeaveOn = 0;\n            step([&] { DisplayTable(); });", "            step([&] { DisplayTable(); });")], GAME),
    ("auto-stack-of-two", "game/TurnEngine.cpp", [("        if (g.DrawRen != 0) {\n            step([&] { GetDrawCard(1); });", "        if (g.DrawRen > 1) {\n            step([&] { GetDrawCard(1); });")], GAME),
    ("person-drawn-not-counted", "game/PlayerMoves.cpp", [("    t.HoldSu = t.HoldSu + 1;\n    if (m.CheckLeave(c) == LeaveOk) {", "    if (m.CheckLeave(c) == LeaveOk) {")], GAME),
    ("card-click-unguarded", "game/PlayerMoves.cpp", [("    if (t.CardClick != 1) return;\n    // A place", "    // A place")], GAME),
    ("stack-restarts", "game/PlayerMovesTableCard.cpp", [("? g.DrawRen + 1 : 0;", "? 1 : 0;")], GAME),
    ("colordraw-one-victim", "game/PlayerMovesTableCard.cpp", [("        g.DrawRen = stack;\n        m.GetDrawCard(p);", "        m.GetDrawCard(p);")], GAME),
    # --- scores ---
    ("best-tie-date-lt", "records/HiScoreRecord.cpp", [("return rowTen < ten || (rowTen == ten && rowYmd <= ymdText);", "return rowTen < ten || (rowTen == ten && rowYmd < ymdText);")], SCORES),
    ("worst-ge", "records/HiScoreRecord.cpp", [("return rowTen > ten || (rowTen == ten && rowYmd <= ymdText);", "return rowTen >= ten || (rowTen == ten && rowYmd <= ymdText);")], SCORES),
    ("merge-three-players", "scores/ScoreFile.cpp", [("for (int k = 0; k < 4; ++k) InsertBest(record, *names[k], ymd, totals[k]);", "for (int k = 0; k < 3; ++k) InsertBest(record, *names[k], ymd, totals[k]);")], SCORES),
    ("total-wraps", "scores/ScoreFile.cpp", [("return static_cast<std::int16_t>(std::clamp<int>(total, std::numeric_limits<std::int16_t>::min(),\n                                                     std::numeric_limits<std::int16_t>::max()));", "return static_cast<std::int16_t>(total);")], SCORES),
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
]


def run(cmd, timeout):
    try:
        return subprocess.run(cmd, cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=timeout, env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).returncode
    except subprocess.TimeoutExpired:
        return "timeout"


def main():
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
            built = run(["cmake", "--build", build, "-j6", "--target", *sorted(set(tests))], 600)
            if built != 0:
                verdict = "does not build"
            else:
                verdict = "SURVIVED"
                for t in sorted(set(tests)):
                    rc = run([os.path.join(build, "tests", t)], 300)
                    if rc != 0:
                        verdict = f"killed by {t}" + (" (timeout)" if rc == "timeout" else "")
                        break
        finally:
            with open(full, "w", encoding="utf-8") as f:
                f.write(original)
        results.append((name, path, verdict))
        print(f"{name:32} {path:34} {verdict}  ({time.time() - start:.0f} s)", flush=True)
    # Rebuild the untouched code so the tree is left as it was.
    run(["cmake", "--build", build, "-j6"], 1200)
    survivors = [r for r in results if r[2] == "SURVIVED"]
    killed = [r for r in results if r[2].startswith("killed")]
    print(f"\n{len(results)} mutations: {len(killed)} killed, {len(survivors)} survived, "
          f"{len(results) - len(killed) - len(survivors)} other")
    for r in survivors:
        print("survivor:", r[0], r[1])
    # An entry that no longer applies means the code moved under the script.
    stale = [r for r in results if r[2] in ("file not found", "snippet not found")]
    for r in stale:
        print("stale:", r[0], r[1], r[2])
    sys.exit(1 if stale else 0)


if __name__ == "__main__":
    main()
