(function(){
// A page written for the SCORM 1.2 run-time, packaged for a SCORM 2004
// platform: window.API forwards each call to the platform's API_1484_11,
// with the 1.2 names and values turned into their 2004 forms.
function lire(w){try{var a=w.API_1484_11;return a?a:null;}catch(e){return null;}}
function parent(w){try{var p=w.parent;return p&&p!==w?p:null;}catch(e){return null;}}
function chercher(w){for(var n=0;w&&n<=20;n++){var a=lire(w);if(a){return a;}w=parent(w);}return null;}
var A=chercher(window);
if(!A){var o=null;try{o=window.opener||null;}catch(e){o=null;}if(o){A=chercher(o);}}
if(!A||window.API){return;}
var NOMS={'cmi.core.lesson_status':'cmi.completion_status','cmi.core.score.raw':'cmi.score.raw','cmi.core.score.min':'cmi.score.min','cmi.core.score.max':'cmi.score.max','cmi.core.session_time':'cmi.session_time','cmi.core.exit':'cmi.exit','cmi.core.entry':'cmi.entry','cmi.core.lesson_mode':'cmi.mode','cmi.core.lesson_location':'cmi.location','cmi.core.credit':'cmi.credit','cmi.core.student_id':'cmi.learner_id','cmi.core.student_name':'cmi.learner_name'};
function nom(n){return Object.prototype.hasOwnProperty.call(NOMS,n)?NOMS[n]:n;}
function texte(v){return v===undefined||v===null?'':String(v);}
// "HHHH:MM:SS.SS" becomes "PT#H#M#S"; anything else goes as written, for the platform to refuse.
function duree(v){var m=/^(\d{2,4}):(\d{2}):(\d{2})(\.\d{1,2})?$/.exec(v);if(!m){return v;}return 'PT'+parseInt(m[1],10)+'H'+parseInt(m[2],10)+'M'+parseInt(m[3],10)+(m[4]||'')+'S';}
function poser(n,v){return texte(A.SetValue(n,v));}
// The score also goes scaled to 0..1 between the page's minimum and maximum,
// and passes or fails against the platform's passing score, else the one the
// package declares (0.8, the 1.2 mastery score of 80).
var bornes={min:0,max:100};
function nombre(v){var x=parseFloat(v);return /^\s*-?(\d+\.?\d*|\.\d+)\s*$/.test(v)&&isFinite(x)?x:null;}
function seuil(){var x=nombre(texte(A.GetValue('cmi.scaled_passing_score')));return x!==null&&x>=-1&&x<=1?x:0.8;}
function score(v){
var r=poser('cmi.score.raw',v),x=nombre(v);
if(r!=='true'||x===null||!(bornes.max>bornes.min)){return r;}
var e=Math.round(Math.max(-1,Math.min(1,(x-bornes.min)/(bornes.max-bornes.min)))*10000)/10000;
if(poser('cmi.score.scaled',String(e))==='true'){poser('cmi.success_status',e>=seuil()?'passed':'failed');}
return r;
}
// A 1.2 status of the lesson (p "cmi.") or of an objective (p
// "cmi.objectives.n."): passed or failed is a success status and completes;
// browsed is incomplete; the others are completion statuses.
function statut(p,v){
if(v==='passed'||v==='failed'){var r=poser(p+'success_status',v);if(r!=='true'){return r;}return poser(p+'completion_status','completed');}
if(v==='browsed'){v='incomplete';}
return poser(p+'completion_status',v);
}
function statutLu(){
var s=texte(A.GetValue('cmi.success_status'));if(s==='passed'||s==='failed'){return s;}
var c=texte(A.GetValue('cmi.completion_status'));return c==='unknown'?'not attempted':c;
}
// Each interaction's type, as the page set it: its response follows it.
var types={};
function typeDe(i){return Object.prototype.hasOwnProperty.call(types,i)?types[i]:texte(A.GetValue('cmi.interactions.'+i+'.type'));}
// Free text on one line, without the 2004 delimiters, at most m characters,
// not opening with "{" (a language tag).
function libre(v,m){v=v.replace(/[\r\n\u2028\u2029]+/g,' ').replace(/\[[,.:]\]/g,' ').slice(0,m);return v.charAt(0)==='{'?' '+v.slice(0,m-1):v;}
// A performance's step answer as a short identifier, which a strict
// platform wants: letters without their accents, digits, "_" and "." (any
// other run of signs or spaces as one "_"), at most 250 characters.
function pas(v){return v.replace(/^\s+|\s+$/g,'').normalize('NFD').replace(/[\u0300-\u036f]/g,'').replace(/[^\w.]+/g,'_').slice(0,250);}
// A 1.2 student response in the 2004 form of the interaction's type: a
// performance's answers (one per try, " | " between them) as numbered
// steps, a fill-in's text as one string, the 1.2 lists with the 2004
// delimiters. (The pages send typed text as a fill-in's.)
function reponse(t,v){
if(t==='fill-in'){return libre(v,250);}
if(t==='performance'){var p=v.split(' | '),r=[];for(var i=0;i<p.length;i++){var a=pas(p[i]);if(a!==''){r.push((i+1)+'[.]'+a);}}return r.length?r.slice(-250).join('[,]'):v;}
if(t==='true-false'){return /^(t|1|true)$/.test(v)?'true':/^(f|0|false)$/.test(v)?'false':v;}
if(t==='choice'||t==='sequencing'||t==='matching'){var l=v.replace(/^\{|\}$/g,'').split(',');for(var k=0;k<l.length;k++){l[k]=t==='matching'?l[k].replace('.','[.]'):l[k];}return l.join('[,]');}
return v;
}
var INTERACTION=/^cmi\.interactions\.(\d+)\.(type|student_response|result)$/,OBJECTIF=/^(cmi\.objectives\.\d+\.)status$/;
window.API={
LMSInitialize:function(p){return A.Initialize(p);},
LMSFinish:function(p){return A.Terminate(p);},
LMSCommit:function(p){return A.Commit(p);},
LMSGetValue:function(n){return n==='cmi.core.lesson_status'?statutLu():A.GetValue(nom(n));},
LMSSetValue:function(n,v){
v=texte(v);
var m=OBJECTIF.exec(n),x=INTERACTION.exec(n);
if(n==='cmi.core.lesson_status'){return statut('cmi.',v);}
if(m){return statut(m[1],v);}
if(x&&x[2]==='type'){var r=poser(n,v);if(r==='true'){types[x[1]]=v;}return r;}
if(x&&x[2]==='student_response'){return poser('cmi.interactions.'+x[1]+'.learner_response',reponse(typeDe(x[1]),v));}
if(x){return poser(n,v==='wrong'?'incorrect':v);}
if(n==='cmi.core.score.raw'){return score(v);}
if(n==='cmi.core.score.min'||n==='cmi.core.score.max'){var b=nombre(v);if(b!==null){bornes[n.slice(15)]=b;}}
if(n==='cmi.core.session_time'){v=duree(v);}
else if(n==='cmi.core.exit'){v=v==='time-out'?'timeout':v===''?'normal':v;}
return poser(nom(n),v);
},
LMSGetLastError:function(){return A.GetLastError();},
LMSGetErrorString:function(c){return A.GetErrorString(c);},
LMSGetDiagnostic:function(c){return A.GetDiagnostic(c);}
};
})();
