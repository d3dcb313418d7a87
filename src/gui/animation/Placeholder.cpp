// Replaced by the animation player.
