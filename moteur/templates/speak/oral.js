// The speech layer of the speaking pages. This version carries no speech
// recogniser: the speaking page shows its sentences without recording them.
window.oralOutils = null;
