// Hidden audio player: the sound links of a page play and pause their file.
// A link shows, and is named by, what a press does: the play sign and "Play
// the sound" (in the page's language, Names of the page's script), or the
// pause sign and "Pause" while its sound plays; links the page adds later
// (a card's face, a sound element turned into a link) are named as they come.

var mediaPlayer = null;
var HPfilename = '';
var unicode_play = '&#9658;';
var unicode_pause = '&#9646;&#9646;';

function PlayerTypeSon(FileName){
	var dot = FileName.lastIndexOf('.');
	var ext = (dot < 0) ? '' : FileName.substring(dot + 1, dot + 4).toLowerCase();
	if (ext === 'mp3'){return 'audio/mpeg';}
	if (ext === 'ogg'){return 'audio/ogg';}
	if (ext === 'wav'){return 'audio/wav';}
	return '';
}

// The file of a link of the form <a href="javascript:void(0);" onclick="play('FILE');">
// (spaces left out), or null for any other element.
function PlayerFichier(link){
	if (!link.getAttribute || link.getAttribute('href') !== 'javascript:void(0);'){return null;}
	var oc = String(link.getAttribute('onclick') || '').replace(/ /g, '');
	var end = oc.indexOf("');");
	if (oc.indexOf("play('") !== 0 || end < 0){return null;}
	return oc.substring(6, end);
}

// Every sound link of that file.
function PlayerLiens(FileName){
	var found = [];
	var file = FileName.replace(/ /g, '');
	var list = document.getElementsByTagName('a');
	for (var i = 0; i < list.length; i++){
		if (PlayerFichier(list[i]) === file){found.push(list[i]);}
	}
	return found;
}

function PlayerNom(Playing){
	var n = (typeof Names === 'object' && Names) ? (Playing ? Names.Pause : Names.Play) : '';
	return n || (Playing ? 'Pause' : 'Play the sound');
}

function PlayerEnCours(FileName){
	return mediaPlayer !== null && FileName === HPfilename.replace(/ /g, '') && !mediaPlayer.paused && !mediaPlayer.ended;
}

function PlayerEtat(link, Playing){
	var name = PlayerNom(Playing);
	link.setAttribute('aria-label', name);
	link.title = name;
	if (link.classList){link.classList.toggle('SonEnCours', Playing);}
}

function PlayerSigne(FileName, Playing){
	var links = PlayerLiens(FileName);
	for (var i = 0; i < links.length; i++){
		links[i].innerHTML = Playing ? unicode_pause : unicode_play;
		PlayerEtat(links[i], Playing);
	}
}

// Names the sound links in an element (the element itself included).
function PlayerNommer(root){
	var list = (root.tagName === 'A') ? [root] : root.getElementsByTagName('a');
	for (var i = 0; i < list.length; i++){
		var file = PlayerFichier(list[i]);
		if (file !== null){PlayerEtat(list[i], PlayerEnCours(file));}
	}
}

function PlayerSurveiller(){
	if (!document.body){return;}
	PlayerNommer(document.body);
	if (typeof MutationObserver === 'undefined'){return;}
	new MutationObserver(function(records){
		for (var i = 0; i < records.length; i++){
			var added = records[i].addedNodes;
			for (var k = 0; k < added.length; k++){
				if (added[k].nodeType === 1){PlayerNommer(added[k]);}
			}
		}
	}).observe(document.body, {childList: true, subtree: true});
}

// The links the page was written with are named once it is parsed; once
// it has started (after its own load handlers: the body's onload is set
// before DOMContentLoaded, this listener after it), one pass names what
// its start put in, then each link as it comes. Watching the start's every
// insertion cost a phone several milliseconds of its load.
function PlayerApresDemarrage(){
	if (document.readyState === 'complete'){PlayerSurveiller();}
	else {
		if (document.body){PlayerNommer(document.body);}
		window.addEventListener('load', PlayerSurveiller);
	}
}
if (document.readyState === 'loading'){document.addEventListener('DOMContentLoaded', PlayerApresDemarrage);}
else {PlayerApresDemarrage();}

function play(FileName){
	FileName = String(FileName);
	if (FileName !== HPfilename){
		if (mediaPlayer){
			try {mediaPlayer.pause();} catch (e) {}
		}
		var holder = document.getElementById('hiddenPlayer');
		if (!holder){return;}
		holder.innerHTML = '';
		var audio = document.createElement('audio');
		audio.id = 'audioHP';
		audio.controls = true;
		var type = PlayerTypeSon(FileName);
		var name = FileName;
		if (type !== ''){
			var source = document.createElement('source');
			source.src = FileName;
			source.type = type;
			// a sound that cannot be read (a missing file) stops, its links show play again
			source.addEventListener('error', function(){
				try {audio.pause();} catch (e) {}
				PlayerSigne(name, false);
			});
			audio.appendChild(source);
		}
		holder.appendChild(audio);
		mediaPlayer = audio;
		HPfilename = FileName;
		mediaPlayer.controls = false;
		mediaPlayer.addEventListener('play', function(){PlayerSigne(name, true);});
		mediaPlayer.addEventListener('pause', function(){PlayerSigne(name, false);});
		mediaPlayer.addEventListener('ended', function(){PlayerSigne(name, false);});
	}
	if (mediaPlayer.paused || mediaPlayer.ended){
		// a sound of an unknown kind has no source: it never plays
		PlayerSigne(FileName, mediaPlayer.firstChild !== null);
		var p = mediaPlayer.play();
		if (p && typeof p.catch === 'function'){p.catch(function(){ if (mediaPlayer.paused){PlayerSigne(FileName, false);} });}
	} else {
		PlayerSigne(FileName, false);
		mediaPlayer.pause();
	}
}
