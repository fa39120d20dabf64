"""What each kind of purchase costs, how a player reaches its question, and the yardstick of a purchase, which both the
kill trial and the sweeps apply: the service took the price and the player holds the grant or has used it, once, or
nothing was taken and nothing granted.
"""

LIVES = 5
CHARACTER_DRAW = 10000
FOLDER = {"start": 36, "step": 12, "most": 300}
# What the draw of every tenth copy of a photo pays.
BONUS = {"copies": 10, "coins": 3}


class Kind:
    """A purchase as a player makes it: how to reach the question, the button that says yes, what it costs, and how
    many of its grants the player came to hold or use between two readings of the service."""

    name = ""
    price = 0
    yes = "YesButton"
    # Each sweep starts its runs from home; a kind that needs more than that says so.
    needs_no_lives = False
    # The grant is used in the run that bought it, or not at all.
    lost_with_the_run = False
    # Paid with the money of the player record rather than with coins.
    paid_in_money = False

    def ask(self, game):
        raise NotImplementedError

    def granted(self, before, after):
        raise NotImplementedError

    def also_paid(self, before, after):
        """Coins that the purchase pays out as well."""
        return 0


class Skill(Kind):
    name, price = "skill", 1

    def ask(self, game):
        game.press("Menu/ShopButton")
        game.press("Skill001")

    def granted(self, before, after):
        return after.held("Skill", "Skill001") - before.held("Skill", "Skill001")


class PhotoDraw(Kind):
    name, price = "photo draw", 5

    def ask(self, game):
        game.press("Menu/GachaButton")
        game.press("NormalGachaButton")

    def granted(self, before, after):
        # A ticket that a stop of the game left is the next draw's.
        def draws(held):
            return held.held("Gacha") + held.photos()

        return draws(after) - draws(before)

    def also_paid(self, before, after):
        return BONUS["coins"] * (after.bonuses - before.bonuses)


class Folder(Kind):
    name, price = "folder extension", 5

    def ask(self, game):
        game.press("Menu/CollectionButton")
        game.press("ExtensionFolderButton")

    def granted(self, before, after):
        if after.capacity != min(FOLDER["most"], FOLDER["start"] + FOLDER["step"] * after.extensions()):
            raise AssertionError(f"the folder holds {after.capacity} for {after.extensions()} extensions: {after}")
        return after.extensions() - before.extensions()


class Lives(Kind):
    """The lives are filled, and as many of the five uses bought consumed as that took; the rest are extra lives.
    Anything else is a grant lost or made twice. The reading after comes before a second life could come back by
    itself."""

    name, price, yes, needs_no_lives = "lives refill", 5, "LifeMcoinPop/YesButton", True

    def ask(self, game):
        game.press("RecoverButton")
        game.press("LifePanel/McoinButton")

    def granted(self, before, after):
        uses = after.held("Stamina") - before.held("Stamina")
        # A life may have come back meanwhile, and then the refill took one use fewer.
        lives = {before.lives, min(before.lives + 1, LIVES)}
        if after.lives == LIVES and uses in lives:
            return 1
        if after.lives in lives and uses == 0:
            return 0
        raise AssertionError(f"lives {before.lives} → {after.lives}, {uses} more uses held: {after}")


class Continue(Kind):
    """A continue is used by going on with the play. Killed before that, the play is lost, and its coins come back."""

    name, price, yes, lost_with_the_run = "continue", 3, "ContinueMcoinPop/YesButton", True

    def ask(self, game):
        game.press("Stage1")
        game.press("PlayButton")
        # The player lets the blocks pile up until one spills.
        game.until(lambda state: game.find(state, "ContinuePanel/McoinButton"), "the continue's offer", 600)
        game.press("ContinuePanel/McoinButton")

    def granted(self, before, after):
        return after.held("Continue") - before.held("Continue")


class CharacterDraw(Kind):
    """Paid with the money of the player record, in which the character comes too."""

    name, price, yes, paid_in_money = "character draw", CHARACTER_DRAW, "PlayButton", True

    def ask(self, game):
        game.press("Menu/CharacterGachaButton")

    def granted(self, before, after):
        new = set(after.characters) - set(before.characters)
        paid = before.game_money - after.game_money
        if paid not in (0, self.price) or (new and not paid) or len(new) > 1:
            raise AssertionError(f"paid {paid} for {sorted(new)}: {after}")
        return paid // self.price


KINDS = {kind.name: kind for kind in (Skill(), PhotoDraw(), Folder(), Lives(), Continue(), CharacterDraw())}


def check_deal(test, kind, before, after, used=False):
    """Free coins go first. `used`: the grant has been used in the run that bought it."""
    test.assertEqual(after.working_coins, 0, f"a loan of working coins is left: {after}")
    granted = kind.granted(before, after)
    allowed = (0, 1) if used or not kind.lost_with_the_run else (0,)
    test.assertIn(granted, allowed, f"{kind.name} granted {granted} times: {after}")
    if kind.paid_in_money:
        return granted
    free = min(before.balances.get("MF", 0), kind.price) * granted
    paid = kind.price * granted - free
    expected = {"MF": before.balances.get("MF", 0) - free + kind.also_paid(before, after),
                "MC": before.balances.get("MC", 0) - paid}
    actual = {currency: after.balances.get(currency, 0) for currency in ("MF", "MC")}
    test.assertEqual(actual, expected, f"{kind.name} granted {granted} times: {after}")
    return granted
