"""The music's volume as heard: SDL's disk audio driver writes what the game mixes to a file,
which is measured. Volume 5 is about half as loud as 10, 0 is silence, and the pause holds
the music (silence while paused)."""
import array
import math
import os
import tempfile
import time

from harness import TITLE_BOXES, Game, highlighted, log, main
from test_journey import Pictures, shows_walker, wait_for

RATE = 44100  # frames a second, two channels of 16-bit samples


def levels(path, window=0.1):
    """The RMS level of each tenth of a second of the mix, from 0 to 1."""
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    step = int(RATE * 2 * window)
    return [math.sqrt(sum(s * s for s in samples[i:i + step]) / step) / 32768
            for i in range(0, len(samples) - step + 1, step)]


def play(desktop, game_dir, volume):
    """A run of course 0 at this music volume: 2 s of music, then 1.5 s paused. The levels
    of the music while it played and while paused."""
    config = os.path.join(desktop.env["XDG_CONFIG_HOME"], "orvandel")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "settings.txt"), "w") as f:
        f.write(f"language=ja\noptions_seen=1\nmusic_volume={volume}\neffects_volume=0\n")
    out = tempfile.mktemp(prefix="orvandel-mix-", suffix=".raw")
    game = Game(desktop, game_dir, env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": out})
    game.wait_for_window()
    wait_for(game, "title", lambda shot: highlighted(shot, TITLE_BOXES) == 0)
    game.press("Down")
    game.press("Return")
    game.press("Return")
    wait_for(game, "maze", lambda shot: shows_walker(shot, Pictures(game_dir)))
    time.sleep(2)
    game.press("p", settle=0)
    time.sleep(1.5)
    game.close_window()
    game.wait_exit()
    heard = levels(out)
    os.remove(out)
    # The last second before the close was paused; the loudest second before the pause is
    # the music.
    paused = max(heard[-12:-2])
    playing = sorted(heard[:-15])[-10:]
    return sum(playing) / len(playing), paused


def test(desktop, game_dir):
    full, full_paused = play(desktop, game_dir, 10)
    half, half_paused = play(desktop, game_dir, 5)
    none, none_paused = play(desktop, game_dir, 0)
    log(f"music RMS: volume 10 {full:.4f}, 5 {half:.4f}, 0 {none:.4f}; "
        f"paused {full_paused:.4f} {half_paused:.4f} {none_paused:.4f}")
    assert full > 0.01, "the music is heard at volume 10"
    assert 0.4 < half / full < 0.6, f"volume 5 is about half of 10 ({half / full:.2f})"
    assert none < 0.0005, "volume 0 is silence"
    assert max(full_paused, half_paused) < 0.0005, "the pause holds the music"


if __name__ == "__main__":
    raise SystemExit(main(test))
