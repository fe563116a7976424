// Hidden audio player: the sound links of a page play and pause their file.

var mediaPlayer = null;
var HPfilename = '';
var unicode_play = '&#9658;';
var unicode_pause = '&#9658;';

function PlayerTypeSon(FileName){
	var dot = FileName.lastIndexOf('.');
	var ext = (dot < 0) ? '' : FileName.substring(dot + 1, dot + 4).toLowerCase();
	if (ext === 'mp3'){return 'audio/mpeg';}
	if (ext === 'ogg'){return 'audio/ogg';}
	if (ext === 'wav'){return 'audio/wav';}
	return '';
}

// Every link of the form <a href="javascript:void(0);" onclick="play('FILE');"> for that file.
function PlayerLiens(FileName){
	var found = [];
	var list = document.getElementsByTagName('a');
	for (var i = 0; i < list.length; i++){
		if (list[i].getAttribute('href') !== 'javascript:void(0);'){continue;}
		var oc = String(list[i].getAttribute('onclick') || '').replace(/ /g, '');
		if (oc.indexOf('play') !== 0){continue;}
		var start = oc.indexOf("play('");
		var end = oc.indexOf("');");
		if (start !== 0 || end < 0){continue;}
		if (oc.substring(6, end) === FileName.replace(/ /g, '')){found.push(list[i]);}
	}
	return found;
}

function PlayerSigne(FileName, Sign){
	var links = PlayerLiens(FileName);
	for (var i = 0; i < links.length; i++){links[i].innerHTML = Sign;}
}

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
		if (type !== ''){
			var source = document.createElement('source');
			source.src = FileName;
			source.type = type;
			audio.appendChild(source);
		}
		holder.appendChild(audio);
		mediaPlayer = audio;
		HPfilename = FileName;
		mediaPlayer.controls = false;
		var name = FileName;
		mediaPlayer.addEventListener('play', function(){PlayerSigne(name, unicode_pause);});
		mediaPlayer.addEventListener('pause', function(){PlayerSigne(name, unicode_play);});
		mediaPlayer.addEventListener('ended', function(){PlayerSigne(name, unicode_play);});
	}
	if (mediaPlayer.paused || mediaPlayer.ended){
		PlayerSigne(FileName, unicode_pause);
		var p = mediaPlayer.play();
		if (p && typeof p.catch === 'function'){p.catch(function(){});}
	} else {
		PlayerSigne(FileName, unicode_play);
		mediaPlayer.pause();
	}
}
