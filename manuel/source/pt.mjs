// The manual in (European) Portuguese.
import { h3, h4 } from './gabarit.mjs';
import { EXEMPLES } from './exemples.mjs';

export default {
  code: 'pt',
  titre: 'Quillamberton – Manual do utilizador',
  titreManuel: 'Manual do utilizador',
  sousTitre: 'Versão beta – criar exercícios interativos para a Web',
  sommaire: 'Neste manual',
  icone: 'Ícone do Quillamberton',
  retourSommaire: 'Índice',
  fin: ['Quillamberton beta – Manual do utilizador', 'Este manual acompanha o programa e é distribuído nas mesmas condições.'],
  chapitres: ({ T, figure, galerie, menu, libelle, touche, astuce, attention, tableau, raccourcis }) => [
    {
      id: 'presentation',
      titre: '1. Para que serve o Quillamberton?',
      corps: `<p>O Quillamberton ajuda-o a criar exercícios interativos para os seus alunos. Introduz o conteúdo num editor (pares de palavras, perguntas, um texto com lacunas…) e o programa cria uma <strong>página Web</strong> que se corrige sozinha: o aluno responde, verifica e vê a sua pontuação. A página funciona em qualquer navegador recente, no computador, no tablet ou no telemóvel, mesmo sem ligação à Internet, e o aluno não precisa de instalar nada.</p>
<p>O programa lê e escreve os ficheiros do Hot Potatoes: os seus exercícios antigos voltam a abrir tal como estavam (ver o capítulo 13).</p>
${h3('As oito ferramentas')}
<p>A janela inicial tem um botão por ferramenta. Cada um abre o respetivo editor numa nova janela; pode abrir vários ao mesmo tempo.</p>
${tableau(['Ferramenta', 'O que o aluno faz', 'Ficheiro de trabalho'], [
  ['QMatch', 'associa elementos dois a dois: listas pendentes, arrastar e largar, ordenação por categorias, jogo da memória, cartões de memorização', '<code>.jmt</code>'],
  ['QQuiz', 'responde a perguntas: escolha múltipla, resposta curta, pergunta híbrida, seleção múltipla', '<code>.jqz</code>'],
  ['QCloze', 'completa um texto com lacunas, escrevendo, escolhendo numa lista ou clicando na palavra certa; procura erros; faz um ditado', '<code>.jcl</code>'],
  ['QMix', 'põe por ordem as partes de uma frase ou as linhas de um texto', '<code>.jmx</code>'],
  ['QCross', 'preenche uma grelha de palavras cruzadas ou encontra palavras numa sopa de letras', '<code>.jcw</code>'],
  ['QMap', 'coloca etiquetas numa imagem, clica na zona certa ou escreve o nome de cada zona', '<code>.jmt</code>'],
  ['QLine', 'explora um friso cronológico ou põe os respetivos cartões pela ordem das datas', '<code>.jtl</code>'],
  ['QSpeak', 'ouve palavras ou frases e repete-as ao microfone', '<code>.jsk</code>'],
])}
<p>Um nono botão, <strong>The Kozt</strong>, não é uma ferramenta de exercícios: junta vários exercícios já feitos numa <em>unidade</em>, com uma página de índice, botões «Seguinte» e, se quiser, o acompanhamento das notas dos alunos. Uma unidade é guardada num ficheiro <code>.qbu</code> (ver a secção 5.9).</p>
<p>O Quillamberton serve para todas as disciplinas e todos os níveis: vocabulário de línguas estrangeiras, datas de História, legendas de um esquema de Ciências, regras de gramática, cálculo mental. Os exemplos fornecidos com o programa (ver o capítulo 16) são exercícios de inglês para alunos francófonos; abra-os para ver o que cada ferramenta produz antes de criar os seus.</p>
${h3('Dois tipos de ficheiros')}
<p>Não confunda estes dois ficheiros:</p>
<ul>
<li>o <strong>ficheiro de trabalho</strong> (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) contém o seu exercício e as respetivas definições. Guarde-o bem: é ele que volta a abrir no editor para corrigir ou completar o exercício;</li>
<li>a <strong>página Web</strong> (<code>.htm</code>) é o que entrega aos alunos. É criada a partir do ficheiro de trabalho e não volta a abrir no editor.</li>
</ul>
${astuce('Sugestão.', 'Guarde o ficheiro de trabalho e a página Web na mesma pasta, com as imagens e os sons do exercício. Quando alterar o exercício, basta criar de novo a página: a nova substitui a antiga.')}
`,
    },
    {
      id: 'installation',
      titre: '2. Instalar o programa',
      corps: `<p>Esta edição do Quillamberton é a edição para Linux. É compilada a partir do código-fonte e não inclui pacotes para outros sistemas. As secções seguintes indicam, para cada sistema, o que se aplica.</p>
${h3('Windows')}
<p>Esta edição não inclui instalador para Windows. Já as <strong>páginas que criar</strong> abrem sem problemas nos navegadores do Windows (Edge, Firefox, Chrome): os seus alunos não têm nada para instalar.</p>
${h3('Linux (Debian, Ubuntu, MX Linux…)')}
<p>Na pasta do código-fonte, o comando <code>make run</code> instala os pacotes Debian que faltam (pede a sua palavra-passe para o <code>sudo</code>), compila o programa e inicia-o. A partir daí, <code>build/quillamberton</code> inicia diretamente o programa; o comando <code>cmake --install build</code> acrescenta o atalho e os ícones ao menu do seu ambiente de trabalho.</p>
<p>Para abrir logo um exercício ao iniciar, indique o respetivo caminho: <code>make run ARGS=/caminho/para/exercicio.jqz</code>. No primeiro arranque, a interface está em francês; a lista de idiomas da janela inicial muda-a para um dos sete idiomas do programa (alemão, espanhol, francês, inglês, italiano, neerlandês, português).</p>
<p>As suas definições ficam na pasta <code>~/.config/Quillamberton</code> (ou em <code>$XDG_CONFIG_HOME/Quillamberton</code>, se essa variável estiver definida): o idioma da interface (<code>langue.txt</code>), as definições predefinidas das páginas (<code>virudiv8.cfg</code>), a lista de ficheiros recentes e as definições da IA. Esta pasta só é criada na primeira vez que algo é guardado.</p>
${attention('Atualizações.', `Não há instalador para transferir para este sistema. ${menu('Aide', 'Rechercher une mise à jour…')} (ou a ligação «${libelle('Rechercher une mise à jour')}» da janela inicial) avisa-o de que há uma nova versão; o botão «${libelle('Télécharger')}» abre então a página de transferência no seu navegador. Obtenha o novo código-fonte e volte a compilar o programa com <code>make run</code>.`)}
<p>O modelo de reconhecimento de voz do QSpeak não é fornecido com esta edição (ver a secção 5.8); as outras ferramentas não precisam dele.</p>
${h3('macOS (Mac)')}
<p>Esta edição não inclui programa para macOS. As páginas que criar funcionam no Safari, no Firefox e no Chrome num Mac.</p>
${h3('Android (telemóvel, tablet)')}
<p>Não existe aplicação para Android. Cria os exercícios no seu computador; depois, os seus alunos abrem as páginas no navegador do telemóvel ou do tablet, onde se adaptam aos ecrãs pequenos.</p>
${h3('Num navegador (sem instalação)')}
<p>O programa em si não funciona num navegador: esta edição não tem <a href="#version-en-ligne">versão online</a>. Só as páginas de exercícios que criar abrem num navegador.</p>
`,
    },
    {
      id: 'premiers-pas',
      titre: '3. Primeiros passos: um exercício em 5 minutos',
      corps: `<p>Vamos refazer o exemplo fornecido <code>couleurs.jmt</code>: cinco cores em inglês que o aluno associa ao respetivo nome em francês.</p>
${h3('Passo 1 – Escolher a ferramenta')}
<p>Na janela inicial, clique no botão <strong>QMatch</strong>. O editor abre numa nova janela, com um exercício vazio.</p>
<p>A janela inicial dá também acesso aos «${libelle('Fichiers récents')}», ao botão «${libelle('Ouvrir un exercice ou une unité…')}», a este manual e à procura de atualizações. A lista de idiomas muda o idioma da interface do programa; as janelas que abrir a seguir aparecem nesse idioma, e este manual também.</p>
${figure('accueil.png', 'A janela inicial: um botão por ferramenta e, por fim, o The Kozt', 'Janela inicial do Quillamberton com os botões das ferramentas', { capture: true, classe: 'moyenne' })}
${h3('Passo 2 – Introduzir o exercício')}
<p>No campo «${libelle('Titre :')}», escreva <em>Colours</em>. Cada linha do editor é um par: escreva <em>red</em> à esquerda e <em>rouge</em> à direita. Clique em «${libelle('+ Ajouter une paire')}» e continue com <em>blue / bleu</em>, <em>green / vert</em>, <em>yellow / jaune</em> e <em>black / noir</em>.</p>
<p>A caixa «${libelle('Fixe')}» de uma linha mantém o elemento da esquerda no seu lugar quando a página baralha os elementos. Os botões «${libelle('▲ Monter')}» e «${libelle('▼ Descendre')}» mudam a ordem das linhas.</p>
${figure('qmatch-editeur.png', 'O editor do QMatch com os cinco pares de cores', 'Editor do QMatch preenchido com cinco pares de cores', { capture: true })}
${h3('Passo 3 – Escrever as instruções')}
<p>Abra ${menu('Options', 'Configurer la sortie...')} (${touche('F8')}). No separador «${libelle('Titres/Consignes')}», escreva a instrução que os alunos vão ver, por exemplo <em>Match each colour with its French name.</em> Clique em «${libelle('OK')}». O capítulo 7 apresenta os outros separadores.</p>
${h3('Passo 4 – Guardar o ficheiro de trabalho')}
<p>${menu('Fichier', 'Enregistrer')} (${touche('Ctrl+S')}) abre, da primeira vez, a janela para guardar: dê ao ficheiro o nome <code>couleurs.jmt</code> e escolha a pasta. Enquanto houver alterações não guardadas, aparece um asterisco no título da janela.</p>
${h3('Passo 5 – Criar a página Web')}
<p>${menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes'])} (${touche('Ctrl+W')}) cria a página com listas pendentes; ${menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer'])} (${touche('Ctrl+D')}) cria uma página em que o aluno arrasta as palavras francesas para junto das inglesas. O programa pergunta onde guardar a página <code>.htm</code>; a barra de estado confirma depois que a página foi criada. Abra a página no seu navegador e faça o exercício como se fosse um aluno.</p>
${figure('page-qmatch-glisser.png', 'A página do aluno, com arrastar e largar', 'Página do aluno: etiquetas em francês para arrastar para junto das cores em inglês')}
<p>E a seguir? O capítulo 4 apresenta as partes da janela que acabou de usar, o capítulo 5 as outras ferramentas e os seus formatos de página, o capítulo 7 as definições da página e o capítulo 11 a forma de pôr a página à disposição dos seus alunos.</p>
${astuce('Sugestão.', `Antes de guardar a página, ${menu('Fichier', 'Aperçu de la page')} (${touche('Ctrl+P')}) mostra a página do aluno sem escrever nada no disco.`)}
`,
    },
    {
      id: 'fenetre',
      titre: '4. A janela de um editor',
      corps: `<p>Todos os editores estão organizados da mesma forma: uma barra lateral à esquerda, uma faixa no topo (título, pré-visualizações, criação da página), a área de edição ao centro, o painel de propriedades à direita e uma barra de ferramentas flutuante em baixo. Por cima de tudo, a barra de menus.</p>
${figure('qquiz-editeur.png', 'O editor do QQuiz: as partes comuns a todos os editores', 'Editor do QQuiz com três perguntas sobre animais', { capture: true })}
${tableau(['Parte', 'Para que serve'], [
  ['Barra lateral', `«${libelle('Accueil')}» volta à janela inicial; os botões das ferramentas abrem outro editor numa nova janela; «${libelle('Manuel')}» abre este manual; «${libelle('Ouvrir un exercice…')}» abre um ficheiro de qualquer ferramenta. «${libelle('Réduire')}» recolhe a barra.`],
  ['Barra de ferramentas', `Por baixo da área de edição: «${libelle('Enregistrer')}», «${libelle('Ouvrir')}», «${libelle('Configurer...')}»; o botão «⋯» («${libelle('Autres actions')}») dá acesso a «${libelle('Nouveau')}», «${libelle('Enregistrer sous')}», à ficha em papel e aos outros comandos da ferramenta.`],
  ['Anular e refazer', `As duas setas no início da barra de ferramentas, «${libelle('Annuler (Ctrl+Z)')}» e «${libelle('Rétablir (Ctrl+Y)')}», desfazem e refazem as suas últimas alterações.`],
  ['Som', `«${libelle('🔊 Insérer un son…')}» coloca um botão de reprodução na posição do cursor (ver o capítulo 6).`],
  ['Configurar', `«${libelle('Configurer...')}» abre a janela das definições da página (ver o capítulo 7).`],
  ['Pré-visualizações', `No canto superior direito, «${libelle('Aperçu')}» (o olho) mostra a página do aluno sem a guardar; «${libelle('Aperçu live')}» mostra-a ao lado do editor e atualiza-a a cada alteração.`],
  ['Criação da página', `«${libelle('Créer la page')}» escreve a página Web. Nas ferramentas com vários formatos, a lista «${libelle('Format de la page :')}» escolhe o formato deste botão.`],
  ['Ficha em papel e IA', `«${libelle('Fiche papier')}» prepara uma versão para imprimir (ver o capítulo 9); «${libelle('Remplir avec l’IA')}» preenche o exercício (ver o capítulo 10).`],
  ['SCORM', 'O botão SCORM empacota o exercício num pacote <code>.zip</code> para o Moodle ou outra plataforma (ver o capítulo 9).'],
  ['Título', `O campo «${libelle('Titre :')}» indica o título do exercício, mostrado no topo da página do aluno.`],
  ['Painel de propriedades', `O botão «${libelle('Propriétés')}» abre o painel da direita: definições do elemento escolhido e verificação do exercício. O número de problemas encontrados aparece no botão.`],
  ['Menus', `${menu('Fichier')}, ${menu('Édition')}, ${menu('Insérer')}, ${menu('Options')} e ${menu('Aide')}; ${touche('F10')} entra nos menus pelo teclado.`],
  ['Barra de estado', `Indica «${libelle('Enregistré')}», «${libelle('Modifications non enregistrées')}» ou «${libelle('Pas encore enregistré')}» e confirma a criação das páginas.`],
])}
<p>Enquanto o exercício tiver alterações não guardadas, aparece um <strong>asterisco</strong> no título da janela. Se fechar a janela nesse momento, o programa pergunta se deve guardar.</p>
<p>Tudo se faz também pelo teclado: ${touche('Tab')} passa de um campo para o outro, ${touche('F10')} abre os menus e as setas deslocam-se neles. Os atalhos estão reunidos no capítulo 15.</p>
`,
    },
    {
      id: 'outils',
      titre: '5. As oito ferramentas (e o The Kozt)',
      corps: `<p>Cada ferramenta tem o seu editor. Várias ferramentas oferecem, além da página habitual, formatos de página especiais: escolhem-se no menu ${menu('Fichier')} (um comando de criação de página por formato) ou na lista «${libelle('Format de la page :')}» da faixa do editor. O ficheiro de trabalho memoriza o último formato escolhido.</p>
<p>Muitos destes formatos vêm de módulos complementares criados para o Hot Potatoes por professores e programadores da sua comunidade; foram adaptados ao Quillamberton. Agradecemos aos seus autores, que os partilharam. Cada formato especial tem abaixo a sua <strong>ficha</strong>: para que serve, como o preparar, o que o aluno vê, que cadeias 1 a 3 do separador «${libelle('Personnalisé')}» utiliza e que exemplo fornecido pode experimentar.</p>
${h3('5.1 QMatch – associar', 'qmatch')}
<p>Introduza os pares linha a linha: o elemento da esquerda, que o aluno vê, e o elemento da direita, que ele tem de lhe associar. A caixa «${libelle('Fixe')}» mantém o elemento da esquerda no seu lugar quando a página baralha os elementos. Um elemento da esquerda deixado em branco cria um <em>distrator</em>: um elemento da direita que não corresponde a nada. Os elementos podem conter imagens e sons (menu ${menu('Insérer')}).</p>
${h4('Os formatos de página')}
${tableau([`Comando do menu ${menu('Fichier')}`, 'O que o aluno faz'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes']), 'escolhe, ao lado de cada elemento da esquerda, a resposta certa numa lista pendente'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer']), 'arrasta cada elemento da direita para junto do elemento da esquerda (ver o capítulo 3)'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser-déposer horizontal, JMH']), 'arrasta cartões para baixo de elementos dispostos em linha'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories, JMS']), 'arruma palavras em caixas, uma por categoria, lado a lado'],
  [menu('Fichier', ['Créer la page Web ({0})', 'tri par catégories vertical, JMSV']), 'arruma palavras em caixas colocadas umas por baixo das outras'],
  [menu('Fichier', ['Créer la page Web ({0})', 'jeu de mémoire, JMem']), 'vira cartas duas a duas para encontrar os pares'],
  [menu('Fichier', ['Créer la page Web ({0})', 'cartes-éclair, flash cards']), 'revê a matéria com cartões que vira um a um'],
])}
${figure('page-qmatch-liste.png', 'QMatch com listas pendentes', 'Página do aluno: uma lista pendente ao lado de cada cor')}
${h4('Ficha – Arrastar e largar na horizontal (JMH)', 'fiche-jmh')}
<p><strong>Para que serve:</strong> associar elementos curtos (países e capitais, palavras e imagens) numa única linha, que se vê bem num quadro interativo. <strong>Preparação:</strong> introduza os pares como habitualmente; os elementos da esquerda formam a linha de cima e os da direita tornam-se cartões baralhados. <strong>O que o aluno vê:</strong> arrasta cada cartão para baixo do elemento correspondente e depois verifica. <strong>Cadeias personalizadas:</strong> a cadeia 1 define o espaçamento dos cartões, a cadeia 2 o tamanho do texto (por exemplo <code>1.2em</code>), a cadeia 3 o realce automático das respostas certas (<code>1</code> = sim, <code>0</code> = não). <strong>Para experimentar:</strong> <code>capitales.jmt</code>.</p>
${figure('page-jmh.png', 'Arrastar e largar na horizontal (JMH)', 'Página JMH: as capitais para arrastar para baixo do respetivo país')}
${h4('Ficha – Ordenar por categorias (JMS e JMSV)', 'fiche-jms')}
<p><strong>Para que serve:</strong> classificar palavras em categorias (frutas e legumes, nomes e verbos…). <strong>Preparação:</strong> escreva a categoria à esquerda e uma palavra à direita, uma linha por palavra: três linhas «Fruit» dão três frutas para arrumar na mesma caixa. Uma linha com a esquerda vazia dá uma palavra que não pertence a nenhuma caixa. <strong>O que o aluno vê:</strong> uma caixa por categoria e palavras para lá colocar; o JMS põe as caixas lado a lado, o JMSV umas por baixo das outras, o que convém aos ecrãs estreitos. <strong>Cadeias personalizadas:</strong> a cadeia 1 acrescenta altura às categorias, a cadeia 2 define o tamanho do texto, a cadeia 3 o realce automático. <strong>Para experimentar:</strong> <code>categories.jmt</code>, com um ou outro formato.</p>
${figure('page-jms.png', 'Ordenar por categorias (JMS)', 'Página JMS: palavras para arrumar nas caixas Fruit e Vegetables')}
${figure('page-jmsv.png', 'Ordenar por categorias na vertical (JMSV)', 'Página JMSV: as caixas das categorias umas por baixo das outras', { classe: 'moyenne' })}
${h4('Ficha – O jogo da memória (JMem)', 'fiche-jmem')}
<p><strong>Para que serve:</strong> memorizar vocabulário a brincar. <strong>Preparação:</strong> introduza os pares; cada elemento torna-se uma carta virada para baixo. Mantenha um número pequeno de pares (quatro a oito). <strong>O que o aluno vê:</strong> vira duas cartas; se formam um par, ficam à vista, caso contrário voltam a virar-se. O botão «Solução», cuja legenda define no separador «${libelle('Boutons')}», mostra todos os pares. Este formato não tem botão «Terminar». <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>memoire.jmt</code>.</p>
${figure('page-jmem.png', 'O jogo da memória (JMem)', 'Página JMem: cartas viradas duas a duas', { classe: 'moyenne' })}
${h4('Ficha – Os cartões de memorização (flash cards)', 'fiche-cartes')}
<p><strong>Para que serve:</strong> rever sozinho, sem nota: cada cartão mostra um elemento da esquerda, o aluno pensa na resposta e vira o cartão. <strong>Preparação:</strong> introduza os pares; se quiser, acrescente um som antes de cada palavra com «${libelle('🔊 Insérer un son…')}», para que o aluno ouça a pronúncia. <strong>O que o aluno vê:</strong> um cartão de cada vez, com por baixo o botão de reprodução do som da face visível. Vira-o com um clique (ou com a barra de espaço) e indica se sabia a resposta (✓) ou se tem de o rever (✗); um botão permite recomeçar o baralho. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>cartes.jmt</code>; os sons estão na pasta <code>sounds</code> dos exemplos e devem ser copiados com a página.</p>
${figure('page-cartes.png', 'Os cartões de memorização', 'Página dos cartões de memorização: um cartão com uma palavra inglesa e o botão de reprodução', { classe: 'moyenne' })}
${h3('5.2 QQuiz – perguntas', 'qquiz')}
<p>Um questionário pode misturar os quatro tipos de perguntas. Clique em «${libelle('+ Question')}» para acrescentar uma pergunta, escolha o tipo, escreva a pergunta e depois as respostas com «${libelle('+ Réponse')}». Cada resposta é marcada como certa ou errada e pode ter o seu próprio comentário, que o aluno lê depois de a escolher. O campo «${libelle('Indice (clue)')}» fica no ficheiro de trabalho: os alunos não o veem. O «${libelle('Poids (points)')}» de uma pergunta conta para a pontuação.</p>
${h4('Os quatro tipos de perguntas')}
${tableau(['Tipo', 'O que o aluno faz'], [
  [libelle('Choix multiple'), 'escolhe uma resposta entre várias; aparece o comentário da resposta escolhida'],
  [libelle('Réponse courte'), 'escreve a resposta; são aceites todas as respostas certas que introduziu, e o botão «Pista» pode dar-lhe a letra seguinte'],
  [libelle('Hybride (courte puis choix multiple)'), 'escreve primeiro a resposta; ao fim de algumas tentativas, a pergunta passa a escolha múltipla'],
  [libelle('Sélection multiple'), 'assinala todas as respostas certas, e só essas'],
])}
${figure('qquiz-editeur.png', 'O editor do QQuiz', 'Editor do QQuiz: uma pergunta de escolha múltipla e as suas respostas', { capture: true })}
<p>Cuide dos comentários: um aluno que se engana aprende mais com «Não: <em>a dog</em> says <em>woof</em>.» do que com um simples «Errado». O exemplo <code>animaux.jqz</code> mostra uma pergunta de cada tipo habitual, com um comentário por resposta.</p>
<p>No separador «${libelle('Autres')}» de Configurar, pode baralhar as perguntas e as respostas, mostrar só uma parte das perguntas, distinguir ou não maiúsculas nas respostas curtas e acrescentar um teclado de caracteres especiais.</p>
${h3('5.3 QCloze – texto com lacunas', 'qcloze')}
<p>Escreva ou cole o seu texto, selecione uma palavra e clique em «${libelle('Créer un trou')}». No texto, uma lacuna escreve-se <code>[[resposta|outra resposta||pista]]</code>: também a pode escrever diretamente. As respostas separadas por uma barra são todas aceites; o que vem depois das duas barras é a pista. «${libelle('Retirer le trou')}» devolve a palavra ao texto.</p>
${figure('qcloze-editeur.png', 'O editor do QCloze', 'Editor do QCloze: um texto com três lacunas', { capture: true })}
${h4('Os formatos de página')}
${tableau([`Comando do menu ${menu('Fichier')}`, 'O que o aluno faz'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'zones de saisie']), 'escreve a palavra que falta em cada lacuna'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it A, cliquer sur les mots']), 'clica nas palavras erradas do texto'],
  [menu('Fichier', ['Créer la page Web ({0})', 'Find-it B, corriger le mot']), 'clica nas palavras erradas e depois escreve a correção'],
  [menu('Fichier', ['Créer la page Web ({0})', 'listes déroulantes, JCdd']), 'escolhe a palavra de cada lacuna numa lista pendente'],
  [menu('Fichier', ['Créer la page Web ({0})', 'choix dans le texte, cliquer sur le bon mot']), 'clica na palavra certa entre as que são propostas no texto'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glossaire, JGloss']), 'lê um texto em que algumas palavras são explicadas quando se toca nelas'],
  [menu('Fichier', ['Créer la page Web ({0})', 'dictée, correction mot à mot']), 'ouve e escreve frases inteiras'],
  [menu('Fichier', ['Créer la page Web ({0})', 'glisser les mots dans le texte']), 'arrasta as palavras de um banco para as lacunas'],
])}
<p>O separador «${libelle('Autres')}» de Configurar completa estes formatos: «${libelle('Listes déroulantes au lieu de zones de saisie')}», «${libelle('Respecter les majuscules')}», «${libelle('Inclure la liste des mots à placer')}» (um banco de palavras) ou o «${libelle('Taille minimale des zones de saisie')}», para que o comprimento de uma caixa não denuncie a resposta. No separador «${libelle('Boutons')}», «${libelle('Inclure un bouton d\'aide pour chaque trou')}» coloca um pequeno botão de pista ao lado de cada lacuna.</p>
${figure('page-qcloze.png', 'QCloze com caixas de texto', 'Página QCloze: um texto com caixas para preencher')}
${h4('Ficha – À procura de erros (Find-it A)', 'fiche-fia')}
<p><strong>Para que serve:</strong> detetar erros num texto (concordância, conjugação, ortografia). <strong>Preparação:</strong> cada lacuna leva primeiro a palavra certa e depois a palavra errada como outra resposta: <code>[[has|have]]</code>. A página mostra a palavra errada. <strong>O que o aluno vê:</strong> um texto corrido; clica nas palavras que acha erradas, e um contador indica quantos erros faltam encontrar. <strong>Cadeias personalizadas:</strong> a cadeia 1 escolhe o que aparece depois de um clique num erro (<code>0</code> = a correção, <code>1</code> = a palavra riscada seguida da correção, <code>2</code> = a palavra riscada); a cadeia 2 é o texto do contador (por exemplo <em>Mistakes left:</em>). <strong>Para experimentar:</strong> <code>chasse-aux-erreurs.jcl</code>.</p>
${figure('page-fia.png', 'À procura de erros (Find-it A)', 'Página Find-it A: dois erros encontrados, riscados e corrigidos', { classe: 'moyenne' })}
${h4('Ficha – À procura de erros, com correção (Find-it B)', 'fiche-fib')}
<p><strong>Para que serve:</strong> ir mais longe do que no Find-it A: o aluno também tem de corrigir. <strong>Preparação:</strong> a mesma do Find-it A (primeiro a palavra certa, depois a errada). <strong>O que o aluno vê:</strong> quando clica numa palavra errada, abre-se uma caixa onde escreve a correção; a página verifica o que escreveu. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>chasse-aux-erreurs.jcl</code>, escolhendo este formato.</p>
${figure('page-fib.png', 'À procura de erros, com correção (Find-it B)', 'Página Find-it B: uma caixa de correção aberta por baixo de uma palavra errada', { classe: 'moyenne' })}
${h4('Ficha – As listas pendentes no texto (JCdd)', 'fiche-jcdd')}
<p><strong>Para que serve:</strong> um texto com lacunas mais fácil, em que o aluno escolhe em vez de escrever. <strong>Preparação:</strong> dê a cada lacuna a resposta certa e as respostas erradas como outras respostas, com a palavra certa em primeiro lugar: <code>[[is|are|am]]</code>. No exemplo, a caixa «${libelle('Inclure la liste des mots à placer')}» do separador «${libelle('Autres')}» está assinalada: assim, cada lista propõe as suas próprias opções. <strong>O que o aluno vê:</strong> uma lista pendente no lugar de cada lacuna. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>listes-deroulantes.jcl</code>.</p>
${figure('page-jcdd.png', 'As listas pendentes no texto (JCdd)', 'Página JCdd: uma lista pendente aberta numa frase', { classe: 'moyenne' })}
${h4('Ficha – A escolha no texto (clicar na palavra certa)', 'fiche-choix')}
<p><strong>Para que serve:</strong> escolher entre duas ou três formas (<em>play</em> ou <em>plays</em>) sem interromper a leitura. <strong>Preparação:</strong> como no JCdd, a palavra certa em primeiro lugar e depois as outras. <strong>O que o aluno vê:</strong> as palavras propostas lado a lado na frase; clica na certa. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>choix-dans-le-texte.jcl</code>.</p>
${figure('page-choix.png', 'A escolha no texto', 'Página de escolha no texto: duas palavras propostas em cada frase', { classe: 'moyenne' })}
${h4('Ficha – O glossário (JGloss)', 'fiche-jgloss')}
<p><strong>Para que serve:</strong> um texto de leitura com explicações de vocabulário, sem exercício avaliado. <strong>Preparação:</strong> transforme em lacuna cada palavra a explicar e escreva a explicação como pista: <code>[[referee||o árbitro]]</code>. <strong>O que o aluno vê:</strong> o texto completo, com as palavras explicadas a negrito e sublinhadas a tracejado; um clique numa delas abre um balão com a explicação. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>glossaire.jcl</code>.</p>
${figure('page-jgloss.png', 'O glossário (JGloss)', 'Página JGloss: a explicação de uma palavra mostrada por cima do texto', { classe: 'moyenne' })}
${h4('Ficha – O ditado', 'fiche-dictee')}
<p><strong>Para que serve:</strong> um ditado que o aluno faz sozinho, ao seu ritmo. <strong>Preparação:</strong> cada lacuna é uma frase inteira; coloque antes de cada uma um som («${libelle('🔊 Insérer un son…')}») em que a frase é lida. <strong>O que o aluno vê:</strong> um botão de reprodução e uma caixa por frase; a correção é feita palavra a palavra e mostra as palavras certas e as erradas. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>dictee.jcl</code>; os três sons estão na pasta <code>sounds</code> dos exemplos.</p>
${figure('page-dictee.png', 'O ditado', 'Página de ditado: três botões de reprodução e as respetivas caixas', { classe: 'moyenne' })}
${attention('Atenção.', 'Numa lacuna, a ordem conta: a primeira resposta é a que a página considera certa (ou, no Find-it, a palavra certa). Confirme-o antes de criar a página.')}
${h3('5.4 QMix – pôr por ordem', 'qmix')}
<p>Escreva a frase em «${libelle('Phrase à découper (facultatif)')}» e clique em «${libelle('Découper en mots')}» ou «${libelle('Découper en lettres')}», ou escreva diretamente uma parte por linha em «${libelle('Parties de la phrase, dans le bon ordre (une par ligne)')}». Um sinal de pontuação pode ser uma parte por si só. Se outra frase com as mesmas partes também estiver certa, escreva-a em «${libelle('Autres phrases acceptées (une par ligne, facultatif)')}».</p>
<p>No separador «${libelle('Boutons')}» de Configurar, pode acrescentar um botão «Recomeçar», que volta a baralhar todas as partes, e um botão «Anular», que retira a última parte colocada.</p>
${figure('qmix-editeur.png', 'O editor do QMix', 'Editor do QMix: uma frase dividida em sete partes', { capture: true })}
${figure('page-qmix.png', 'QMix: as partes para pôr por ordem', 'Página QMix: palavras para clicar e reconstruir a frase', { classe: 'moyenne' })}
${h4('Várias frases no mesmo exercício')}
<p>«${libelle('+ Ajouter une phrase')}» acrescenta outra frase ao mesmo exercício. ${menu('Fichier', ['Créer la page Web ({0})', 'plusieurs phrases à la suite'])} apresenta então as frases uma a uma, com palavras para clicar, e dá uma só nota no fim. Para experimentar: <code>trois-questions.jmx</code>.</p>
${h4('Ficha – As linhas para pôr por ordem', 'fiche-lignes')}
<p><strong>Para que serve:</strong> pôr por ordem as falas de um diálogo, os passos de uma receita ou os versos de um poema. <strong>Preparação:</strong> uma linha inteira por parte, pela ordem certa. <strong>O que o aluno vê:</strong> as linhas baralhadas, umas por baixo das outras, que desloca até ficarem pela ordem certa, antes de verificar. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>dialogue.jmx</code>, com ${menu('Fichier', ['Créer la page Web ({0})', 'lignes à remettre dans l\'ordre'])}.</p>
${figure('page-lignes.png', 'As linhas para pôr por ordem', 'Página das linhas: as seis falas de um diálogo para ordenar', { classe: 'moyenne' })}
${h3('5.5 QCross – palavras cruzadas', 'qcross')}
${tableau([`Comando do menu ${menu('Fichier')}`, 'O que o aluno faz'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'mots croisés']), 'preenche a grelha com a ajuda das definições, na horizontal e na vertical'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver']), 'procura numa grelha de letras as palavras da lista'],
  [menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement']), 'procura as palavras na grelha apenas a partir das suas definições'],
])}
<p>Há duas formas de construir a grelha.</p>
${h4('A. Gerar a grelha automaticamente')}
<p>Em «${libelle('Mots à placer')}», escreva uma linha por palavra: a palavra, um ponto e vírgula e a respetiva definição (<code>LION;The king of the animals.</code>). Clique em «${libelle('Générer la grille automatiquement')}»: o programa coloca as palavras, cruzando-as.</p>
${h4('B. Preencher a grelha à mão')}
<p>Defina o número de «${libelle('Lignes')}» e de «${libelle('Colonnes')}», clique em «${libelle('Appliquer la taille')}» e escreva as letras diretamente na grelha. ${touche('Enter')} muda o sentido da escrita (horizontal ou vertical). Escreva depois as «${libelle('Définitions')}» de cada palavra. «${libelle('Vider la grille')}» recomeça com uma grelha vazia.</p>
<p>A caixa «${libelle('Repères (A, B… en haut, 1, 2… à gauche)')}» mostra referências à volta da grelha, úteis para falar dela na aula ou numa ficha em papel. No separador «${libelle('Autres')}» de Configurar, «${libelle('Inclure la liste des définitions')}» mostra todas as definições ao lado da grelha, e «${libelle('Navigation au clavier dans la grille')}» permite ao aluno deslocar-se com as setas.</p>
${figure('qcross-editeur.png', 'O editor do QCross', 'Editor do QCross: uma grelha com seis animais e as suas definições', { capture: true })}
${figure('page-qcross.png', 'As palavras cruzadas vistas pelo aluno', 'Página QCross: uma grelha para preencher e as suas definições', { classe: 'moyenne' })}
${h4('Ficha – A sopa de letras', 'fiche-motsmeles')}
<p><strong>Para que serve:</strong> encontrar palavras escondidas numa grelha de letras. <strong>Preparação:</strong> introduza as palavras e as definições como para umas palavras cruzadas e escolha ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, liste des mots à trouver'])} (o aluno vê a lista das palavras) ou ${menu('Fichier', ['Créer la page Web ({0})', 'mots mêlés, définitions seulement'])} (só vê as definições, por exemplo palavras em francês que tem de encontrar em inglês). O programa completa a grelha com letras ao acaso. <strong>O que o aluno vê:</strong> a grelha de letras e, conforme o formato, a lista das palavras ou as suas definições; localiza cada palavra na grelha. <strong>Cadeias personalizadas:</strong> nenhuma. <strong>Para experimentar:</strong> <code>mots-meles.jcw</code>.</p>
${figure('page-motsmeles.png', 'A sopa de letras', 'Página da sopa de letras: uma grelha de letras e as definições ao lado', { classe: 'moyenne' })}
${h3('5.6 QMap – imagem com zonas', 'qmm')}
<p>Clique em «${libelle('🖼 Choisir l\'image…')}» (um mapa, um esquema, uma planta, uma fotografia). Depois, desenhe retângulos na imagem com o rato, um por zona, e dê a cada zona a sua etiqueta na lista «${libelle('Zones et étiquettes')}». Clique numa zona para a selecionar; desloque-a com o rato ou redimensione-a arrastando um canto; ${touche('Delete')} elimina a zona escolhida. A lista «${libelle('Affichage')}» define o tamanho da imagem no ecrã.</p>
${tableau(['Modo', 'O que o aluno faz'], [
  [libelle('Glisser-déposer'), 'arrasta cada etiqueta para a zona certa da imagem'],
  [libelle('Clic sur les zones (hotspot)'), 'clica na zona que corresponde à etiqueta mostrada por baixo da imagem'],
  [libelle('Taper les étiquettes (JCT)'), 'escreve a etiqueta de cada zona numerada nas caixas por baixo da imagem'],
])}
${figure('qmm-editeur.png', 'O editor do QMap', 'Editor do QMap: a imagem de uma batata com duas zonas', { capture: true })}
${figure('page-qmm.png', 'QMap: as etiquetas para colocar na imagem', 'Página QMap: duas etiquetas para arrastar para a imagem', { classe: 'moyenne' })}
<p>O QMap usa as definições do QMatch na janela Configurar. No separador «${libelle('Personnalisé')}», a cadeia 1 define a transparência das zonas, a cadeia 2 o tamanho do texto das etiquetas (por exemplo <code>1em</code>) e a cadeia 3 o realce automático das respostas certas (<code>1</code> = sim, <code>0</code> = não).</p>
<p>Para experimentar: <code>carte-hotspot.jmt</code> (clicar nas zonas) e <code>carte-jct.jmt</code> (escrever as etiquetas). Usam a imagem <code>pomme-de-terre.png</code>, fornecida na mesma pasta.</p>
${attention('Atenção.', 'A imagem é copiada para junto da página quando a cria. Se mudar a página de sítio, leve a imagem com ela.')}
${h3('5.7 QLine – friso cronológico', 'timeline')}
<p>Em «${libelle('Événements, dans l\'ordre chronologique')}», clique em «${libelle('+ Ajouter un événement')}» e dê a cada acontecimento uma data (<em>1969</em>, <em>July 1969</em>…), o texto do seu cartão e, se quiser, uma imagem e um som.</p>
${tableau([`Comando do menu ${menu('Fichier')}`, 'O que o aluno faz'], [
  [menu('Fichier', ['Créer la page Web ({0})', 'frise dans l\'ordre (découverte)']), 'percorre o friso, com os acontecimentos pela ordem das datas'],
  [menu('Fichier', ['Créer la page Web ({0})', 'exercice : cartes à remettre dans l\'ordre']), 'põe os cartões baralhados por ordem cronológica'],
])}
<p>As datas escrevem-se como quer que apareçam; ordene os acontecimentos cronologicamente no editor, porque é essa ordem que a página verifica. Um friso também se presta a uma ficha em papel, em que os cartões têm de ser postos por ordem.</p>
${h3('5.8 QSpeak – repetir em voz alta', 'qspeak')}
<p>Escreva em «${libelle('Mots ou phrases à répéter (un par ligne)')}» o que os alunos devem dizer. Na página, cada aluno ouve a palavra ou a frase e repete-a ao microfone; a página compara o que ouve com o texto esperado. O som fica no dispositivo do aluno: nada é enviado para a Internet. Se o navegador do aluno não tiver nenhuma voz para ler as frases, a página indica-o e mostra cada frase, mesmo escondida.</p>
${figure('qspeak-editeur.png', 'O editor do QSpeak', 'Editor do QSpeak: cinco frases para repetir', { capture: true })}
${tableau(['Definição', 'Opções'], [
  [libelle('Exigence de la reconnaissance :'), `${libelle('stricte (mots exacts)')}, ${libelle('normale (recommandé)')} ou ${libelle('souple (tolère les petites erreurs)')}`],
  [libelle('Essais par élément :'), 'o número de tentativas antes de passar ao elemento seguinte'],
  [libelle('Réussite à partir de :'), 'a percentagem de palavras que têm de ser reconhecidas: 100, 85, 70 ou 50 %'],
  [libelle('Texte affiché :'), `${libelle('toujours visible')}, ${libelle('caché (montré à la fin de l\'élément)')} ou ${libelle('caché, puis montré après des échecs')} (automaticamente ou com um botão «Hint»)`],
  [libelle('Envoyer le score à la fin :'), 'não, ou sim, para o endereço de um script que recebe a pontuação'],
  [libelle('Où se trouve le moteur :'), `${libelle('copié à côté de la page (autonome)')}, ou ${libelle('chargé depuis une adresse (moteur déjà installé sur un site)')}`],
])}
${figure('qspeak-reglages.png', 'As definições do QSpeak', 'Definições do QSpeak: exigência, tentativas, texto mostrado e motor', { capture: true, classe: 'moyenne' })}
<p>Escolha frases curtas e palavras bem distintas: o reconhecimento é mais fiável e o aluno concentra-se na pronúncia. O nível «normal» serve para a maioria das turmas; reserve «estrita» para alunos avançados e «flexível» para principiantes ou para os mais novos. A comparação não tem em conta os acentos nem letras como œ, æ ou ß («encyclopædia» ouvido como «encyclopaedia» está certo), e um número dito por extenso vale os seus algarismos («twelve thousand» por 12,000).</p>
<p>Quando o motor é copiado para junto da página, é criada ao lado dela uma pasta <code>oral</code> (cerca de 63 MB): envie-a para o seu site com o exercício, uma única vez por pasta de exercícios. Para experimentar: <code>repeter.jsk</code>.</p>
${attention('Publique a página num site.', 'A página do QSpeak tem de ser aberta a partir de um site em https: um duplo clique no ficheiro não chega, porque nesse caso os navegadores recusam o microfone e o carregamento do motor.')}
${attention('Motor ausente nesta edição.', 'O modelo de reconhecimento de voz não é fornecido com esta edição para Linux. Sem ele, a página QSpeak criada serve para ouvir: cada frase pode ser ouvida, o aluno chega até ao fim e a página indica que a prática oral não está disponível nela. Quem compilar o programa pode acrescentar-lhe esse modelo (ver o ficheiro README do código-fonte). No editor, as definições que só servem para falar (exigência, tentativas, aprovação, falhas antes de mostrar o texto, envio da pontuação) ficam então a cinzento.')}
${h3('5.9 The Kozt – juntar vários exercícios numa unidade', 'kozt')}
<p>O The Kozt junta vários exercícios já guardados numa <strong>unidade</strong>: uma página de índice que leva a cada exercício, um botão «Seguinte» em cada exercício e, se quiser, o acompanhamento dos alunos. Clique em «${libelle('+ Ajouter des exercices…')}» e escolha ficheiros <code>.jqz</code>, <code>.jmt</code>, <code>.jcl</code>, <code>.jmx</code>, <code>.jcw</code> ou <code>.jtl</code>. «${libelle('Monter')}» e «${libelle('Descendre')}» definem a ordem; a coluna «${libelle('Titre affiché')}», se a preencher, substitui o título do exercício.</p>
${figure('kozt-ecran.png', 'A janela do The Kozt', 'Janela do The Kozt com três exercícios por ordem', { capture: true })}
${attention('Uma só pasta.', 'Cada exercício tem de estar na pasta da unidade ou numa das suas subpastas: a página de cada exercício é escrita ao lado dele, com as suas imagens e os seus sons. Um exercício colocado noutro sítio é recusado.')}
${tableau(['Definição da unidade', 'Efeito'], [
  [libelle('Nom du sommaire :'), 'o nome da página de índice, por exemplo <code>index.htm</code>'],
  [libelle('Bouton « Suivant » dans chaque exercice'), 'cada página de exercício leva ao exercício seguinte'],
  [libelle('Mêmes réglages pour tous les exercices'), 'todas as páginas são criadas com as mesmas definições de página; sem esta caixa, cada exercício mantém as suas'],
  [libelle('Suivi de l\'élève :'), `${libelle('✔ et note')}, ${libelle('✔ seulement')} ou ${libelle('Aucun suivi')}; o acompanhamento fica no navegador do aluno, nada é enviado`],
  [libelle('Essais :'), `${libelle('Illimités (meilleure note)')} ou ${libelle('Un seul essai')}`],
  [libelle('Code enseignant :'), 'controla o botão ↺ do índice, que apaga o acompanhamento'],
  [libelle('Envoyer le bilan de l\'élève par e-mail (un seul mail par élève et par unité)'), 'envia o balanço para o endereço do script de envio que indicar'],
  [libelle('Messages vus par l\'élève'), 'os textos do índice, que se traduzem com um clique para o idioma dos alunos'],
])}
${figure('kozt-reglages.png', 'As definições da unidade', 'Definições da unidade: índice, acompanhamento, tentativas, código do professor', { capture: true, classe: 'moyenne' })}
${attention('O código do professor não é uma palavra-passe.', 'Nunca aparece sem cifrar na página, mas o respetivo hash está lá, e um aluno curioso pode descobri-lo: é uma comodidade, não uma proteção. Não use uma palavra-passe verdadeira. Escolha um código com pelo menos 10 caracteres: um mais curto descobre-se em menos de um segundo, e a janela assinala-o.')}
<p>Com o acompanhamento, o navegador de cada aluno memoriza os exercícios que fez e, conforme a sua escolha, a nota. Com «${libelle('Illimités (meilleure note)')}», o aluno pode refazer um exercício e o índice guarda a melhor nota; com «${libelle('Un seul essai')}», um exercício já começado não pode ser retomado. Como o acompanhamento fica no navegador, não acompanha o aluno de um dispositivo para outro: para recolher os resultados, use o envio do balanço por e-mail ou um pacote SCORM. Este acompanhamento não é uma prova: o aluno, ou outra página do mesmo site, pode alterá-lo no navegador.</p>
<p>${menu('Fichier', 'Créer l\'unité')} escreve a página de índice e as páginas dos exercícios. O índice mostra ao aluno os exercícios feitos e, conforme o acompanhamento escolhido, a nota.</p>
${galerie(
  figure('kozt-sommaire.png', 'A página de índice', 'Página de índice de uma unidade com três exercícios'),
  figure('kozt-exercice.png', 'Um exercício da unidade', 'Exercício de uma unidade com o botão Seguinte'),
)}
<p>Se já existirem páginas com os nomes a escrever, o The Kozt mostra-lhas antes de continuar: pode substituí-las, criar a unidade numa nova pasta ou cancelar.</p>
${figure('kozt-pages-existantes.png', 'Já existem páginas', 'Janela das páginas já existentes com as três opções', { capture: true, classe: 'petite' })}
<p>O The Kozt abre também as unidades do Masher, o módulo do Hot Potatoes para juntar exercícios (<code>.jms</code>): guarde-as depois como <code>.qbu</code>. ${menu('Fichier', 'Paquet SCORM...')} empacota a unidade inteira num pacote SCORM para uma plataforma como o Moodle. Para experimentar: <code>unite-exemple.qbu</code>, ao lado dos seus três exercícios.</p>
`,
    },
    {
      id: 'inserer',
      titre: `6. O menu «${T('Insérer')}»: ligações, imagens, sons, vídeos`,
      corps: `<p>Coloque o cursor num campo do exercício (uma pergunta, uma resposta, o texto de um QCloze…) e escolha um comando do menu ${menu('Insérer')}. O comando escreve nesse ponto o código do elemento; a página do aluno mostra-o.</p>
${figure('menu-inserer.png', `O menu ${T('Insérer')}`, `Menu ${T('Insérer')} aberto com os seus comandos`, { capture: true, classe: 'petite' })}
${tableau(['Comando', 'O que insere'], [
  [`${menu('Insérer', 'Lien hypertexte…')} (${touche('Ctrl+K')})`, `uma ligação para um endereço Web (<code>https://…</code>) ou para um ficheiro escolhido com «${libelle('Parcourir…')}», por exemplo outro exercício; a ligação pode abrir numa nova janela`],
  [menu('Insérer', 'Image…'), 'uma imagem do seu computador ou de um endereço Web, com o texto alternativo e, se quiser, a largura em píxeis'],
  [menu('Insérer', 'Son…'), 'um botão que reproduz um ficheiro de som (mp3, ogg ou wav)'],
  [menu('Insérer', 'Vidéo…'), 'um vídeo do YouTube (cole o endereço) ou um ficheiro de vídeo <code>.mp4</code>'],
  [`${menu('Insérer', 'Gras')}, ${menu('Insérer', 'Italique')}, ${menu('Insérer', 'Souligné')}`, `a formatação do texto selecionado (${touche('Ctrl+B')}, ${touche('Ctrl+I')}, ${touche('Ctrl+U')})`],
  [menu('Insérer', 'Saut de ligne'), 'uma mudança de linha no texto do aluno'],
  [menu('Insérer', 'Caractères spéciaux'), 'uma letra acentuada ou um sinal que não está no teclado (francês; espanhol, português, italiano; alemão; pontuação e símbolos)'],
])}
${figure('inserer-lien.png', `A janela «${libelle('Insérer un lien')}»`, `Janela ${T('Insérer un lien')} com o endereço e o texto mostrado`, { capture: true, classe: 'moyenne' })}
<p>Quando escolhe um ficheiro do seu computador, o programa copia-o para junto do exercício (ao guardar e ao criar a página), para uma pasta conforme o tipo: <code>images</code> para as imagens, <code>sounds</code> para os sons, <code>videos</code> para os vídeos. O texto do exercício refere esse ficheiro por um endereço relativo (<code>sounds/red.mp3</code>): a página encontra-o enquanto a pasta continuar ao lado dela. Se um som ou uma imagem que o exercício refere já não estiver no seu lugar (movido ou apagado), a página, o pacote SCORM, a ficha ou a unidade são criados na mesma, e uma mensagem indica cada ficheiro não encontrado e o local onde era esperado: volte a colocá-lo no lugar ou escolha-o de novo, e depois crie-os de novo.</p>
${attention('Endereços recusados.', 'Uma ligação só pode levar a um endereço <code>http://</code>, <code>https://</code> ou <code>file://</code>, ou a um ficheiro ao lado do exercício. Qualquer outro endereço é recusado com uma mensagem, para que a página do aluno não execute nada de inesperado.')}
${h3('Os sons')}
<p>O botão «${libelle('🔊 Insérer un son…')}» dos editores e o comando ${menu('Insérer', 'Son…')} têm o mesmo efeito. Prefira o formato mp3, que todos os navegadores leem. Na página, o aluno clica no botão de reprodução para ouvir o som, tantas vezes quantas quiser; durante a reprodução, o botão mostra o sinal de pausa e um novo clique para o som. Um leitor de ecrã anuncia-o como «Ouvir o som», depois «Pausa», na língua dos textos da página. Os exemplos <code>cartes.jmt</code> e <code>dictee.jcl</code> mostram sons colocados antes de palavras e de frases.</p>
${astuce('Sugestão.', 'Sons curtos e leves carregam depressa, mesmo num telemóvel. Grave-os em mono: a voz não precisa de estéreo.')}
${h3('Os vídeos')}
<p>Para um vídeo do YouTube, basta colar o endereço: o programa reconhece-o («${libelle('Vidéo YouTube reconnue')}») e a página mostra-o num leitor. Um vídeo do YouTube exige ligação à Internet no momento em que o aluno o vê. Um ficheiro <code>.mp4</code> escolhido no seu computador é copiado para a pasta <code>videos</code> e funciona sem ligação.</p>
<p>Os ficheiros de vídeo são pesados: confirme que a plataforma ou o site onde publica aceita o seu tamanho.</p>
${h3('Sem pastas: tudo ao lado da página', 'medias-a-cote')}
<p>Alguns sites e formulários de envio não aceitam subpastas. Nesse caso, assinale no separador «${libelle('Autres')}» de Configurar a caixa “${libelle('Ranger les sons et les images insérés à côté de la page, sans dossier « sounds » ni « images » (pour le formulaire d\'envoi de Brimvault)')}”. Os ficheiros que inserir a seguir são copiados diretamente para junto da página, e o texto refere-os apenas pelo nome.</p>
`,
    },
    {
      id: 'configurer',
      titre: '7. A janela «Configurar»',
      corps: `<p>${menu('Options', 'Configurer la sortie...')} (${touche('F8')}), ou o botão «${libelle('Configurer...')}», abre as definições da página do aluno: os textos, os botões, o aspeto. As definições estão repartidas por oito separadores; o botão «${libelle('? Aide')}» explica o separador aberto. ${touche('Esc')} ou «✕» fecha a janela sem aplicar nada.</p>
${tableau(['Separador', 'O que define'], [
  [libelle('Titres/Consignes'), 'o subtítulo do exercício e as instruções, mostrados no topo da página'],
  [libelle('Messages'), 'os textos que o aluno vê durante o exercício: resposta certa ou errada, pontuação, tempo esgotado, símbolos das respostas certas e erradas'],
  [libelle('Boutons'), 'as legendas dos botões, os botões opcionais («Pista», «Terminar»…) e os botões de navegação entre exercícios'],
  [libelle('Apparence'), 'o estilo da página, o tipo de letra, o tamanho do texto, as cores e a imagem de fundo'],
  [libelle('Minuteur'), 'uma contagem decrescente: quando o tempo acaba, o trabalho é avaliado e o exercício fica bloqueado'],
  [libelle('Autres'), 'as definições próprias de cada ferramenta (baralhar as perguntas, limitar o seu número, distinguir maiúsculas…), o texto de leitura e o local dos ficheiros multimédia'],
  [libelle('Personnalisé'), 'as três cadeias pessoais usadas pelos formatos especiais (ver as respetivas fichas no capítulo 5) e um código a inserir na etiqueta <code>&lt;head&gt;</code> da página'],
  [libelle('CGI'), 'o envio dos resultados por e-mail com um script FormMail, e o acompanhamento SCORM 1.2 da página'],
])}
${figure('config-titresconsignes.png', `O separador «${libelle('Titres/Consignes')}»`, `Janela Configurar aberta no separador ${T('Titres/Consignes')}`, { capture: true })}
<p>Dois separadores merecem mais algumas palavras. No separador «${libelle('Minuteur')}», assinale «${libelle('Inclure un minuteur')}» e defina a «${libelle('Durée')}»: o aluno vê o tempo que falta, e o exercício é avaliado e bloqueado quando o tempo acaba. No separador «${libelle('Autres')}», «${libelle('Afficher un texte de lecture')}» acrescenta à página um texto para ler (com o seu título), por exemplo o artigo sobre o qual incidem as perguntas. O separador «${libelle('CGI')}» serve para receber os resultados por e-mail através de um script FormMail instalado num servidor; não é prestado apoio técnico para esta função.</p>
${h3('Escolher o estilo e as cores', 'apparence')}
<p>No separador «${libelle('Apparence')}», a lista de cima escolhe o estilo da página (ver o capítulo 8). Alguns estilos trazem a sua própria paleta de cores: o programa aplica-a de imediato, e o botão «${libelle('Remettre mes couleurs')}» devolve-lhe as suas. Uma pré-visualização na janela mostra o resultado enquanto ajusta as definições; nos estilos com modo escuro, «${libelle('Voir en mode sombre')}» mostra-o também.</p>
<p>Cada cor escolhe-se com o conta-gotas ou escreve-se em código hexadecimal (<code>#RRGGBB</code>), que todos os navegadores entendem. Se um texto ficar difícil de ler sobre o fundo, a janela avisa-o: «${libelle('Certains textes risquent d\'être difficiles à lire pour les élèves :')}», seguido dos textos em causa.</p>
${figure('config-apparence.png', `O separador «${libelle('Apparence')}» e a sua pré-visualização`, `Separador ${T('Apparence')} com a lista de estilos, as cores e a pré-visualização`, { capture: true })}
${astuce('Sugestão.', 'Um bom contraste ajuda todos os alunos, em especial os que leem num ecrã de má qualidade ou ao sol. Tenha em conta os avisos de contraste.')}
${h3('Encadear vários exercícios')}
<p>No separador «${libelle('Boutons')}», assinale “${libelle('Inclure le bouton « Exercice suivant »')}” e indique o «${libelle('Adresse de l\'exercice suivant')}»; «${libelle('Parcourir…')}» deixa-o escolher a página <code>.htm</code> no seu computador. Da mesma forma, “${libelle('Inclure le bouton « Sommaire »')}” acrescenta um botão que leva a uma página de índice, e “${libelle('Inclure le bouton « Retour »')}” um botão que volta à página anterior.</p>
${attention('Endereços relativos.', 'Escreva o endereço do exercício seguinte em relação à pasta da página (<code>exercicio2.htm</code>, <code>../tema2/exercicio1.htm</code>), nunca com o caminho completo do seu computador: no site ou no computador de um aluno, esse caminho não existe. Para uma série inteira, o The Kozt faz esse trabalho por si (secção 5.9).')}
${figure('config-boutons.png', `O separador «${libelle('Boutons')}»: a navegação entre exercícios`, `Separador ${T('Boutons')} com as caixas Exercício seguinte, Índice e Voltar`, { capture: true })}
${h3('Os botões de baixo')}
<ul>
<li><strong>«${libelle('📂 Charger')}»</strong> lê as definições de um ficheiro <code>.cfg</code> que tenha guardado antes.</li>
<li><strong>«${libelle('💾 Enregistrer')}»</strong> guarda estas definições como predefinidas: os próximos exercícios desta ferramenta vão usá-las. São escritas no ficheiro <code>virudiv8.cfg</code> da sua pasta de definições (<code>~/.config/Quillamberton</code>).</li>
<li><strong>«${libelle('💾 Enregistrer sous')}»</strong> faz o mesmo e escreve também uma cópia num ficheiro <code>.cfg</code> à sua escolha, por exemplo um conjunto de definições por turma, para voltar a carregar mais tarde.</li>
<li><strong>«${libelle('? Aide')}»</strong> explica o separador aberto; <strong>«${libelle('OK')}»</strong> aplica as definições ao exercício e fecha a janela.</li>
</ul>
<p>O título da janela indica o ficheiro de configuração utilizado. As definições aplicadas com «${libelle('OK')}» fazem parte do exercício: são guardadas com o ficheiro de trabalho.</p>
`,
    },
    {
      id: 'eleves',
      titre: '8. O que os alunos veem',
      corps: `<p>A página do aluno abre em qualquer navegador recente e adapta-se ao tamanho do ecrã, do telemóvel ao quadro interativo. Não envia nada para a Internet, a não ser que tenha definido um envio de resultados. A página mostra o título, as instruções e o exercício. O aluno responde e clica em «Verificar»: a página assinala as respostas certas e erradas, mostra um comentário e a pontuação. Conforme as suas definições, outros botões ajudam-no ou orientam-no.</p>
${figure('page-qquiz.png', 'Uma página do QQuiz vista pelo aluno', 'Página QQuiz: uma pergunta de escolha múltipla e o comentário da resposta')}
${tableau(['Elemento da página', 'O que faz'], [
  ['Verificar', 'corrige as respostas dadas e mostra a pontuação'],
  ['Pista', 'dá uma ajuda: a letra seguinte de uma resposta curta, a pista de uma lacuna'],
  ['Terminar', `regista a nota mesmo que nem tudo esteja feito; um aviso, que redige no separador «${libelle('Messages')}», pede primeiro confirmação ao aluno`],
  ['Temporizador', 'mostra o tempo que falta; no fim, o trabalho é avaliado e bloqueado'],
  ['Navegação', 'os botões «Exercício seguinte», «Índice» e «Voltar», se os tiver incluído'],
  ['Lua / sol', 'alterna entre o modo claro e o modo escuro, nos estilos que o têm'],
])}
<p>Os textos destes botões e das mensagens («Resposta certa», o texto da pontuação, a mensagem de fim do tempo…) alteram-se nos separadores «${libelle('Messages')}» e «${libelle('Boutons')}» de Configurar: escreva-os no idioma e com o tom adequados aos seus alunos.</p>
${astuce('Sugestão.', 'Teste sempre a página como se fosse um aluno antes de a distribuir: dê de propósito algumas respostas erradas e confirme que os comentários são úteis.')}
${h3('Os estilos de página', 'styles')}
<p>O estilo escolhe-se no separador «${libelle('Apparence')}» de Configurar, exercício a exercício; guarde-o como predefinição para o aplicar aos próximos exercícios. Os sete estilos apresentam o mesmo exercício; só mudam a disposição e as cores.</p>
${tableau(['Estilo', 'Aspeto', 'Modo escuro'], [
  ['Mosaico', 'cartões e botões grandes; o estilo predefinido', 'sim'],
  ['Quillamberton', 'cartões claros e cor terracota', 'sim'],
  ['Lúdico', 'texto grande, cores vivas, para os mais novos', 'sim'],
  ['Sóbrio', 'uma resposta por linha, em tamanho maior', 'sim'],
  ['Cartões', 'sóbrio, em cartões', 'sim'],
  ['Quiz de cores', 'cores fixas e vivas', 'não'],
  ['Clássico', 'a apresentação original do Hot Potatoes', 'não'],
])}
${galerie(
  figure('style-tuiles.png', 'Mosaico', 'Exercício com o estilo Mosaico'),
  figure('style-quillamberton.png', 'Quillamberton', 'Exercício com o estilo Quillamberton'),
  figure('style-ludique.png', 'Lúdico', 'Exercício com o estilo Lúdico'),
  figure('style-sobre.png', 'Sóbrio', 'Exercício com o estilo Sóbrio'),
  figure('style-cartes.png', 'Cartões', 'Exercício com o estilo Cartões'),
  figure('style-quiz-couleurs.png', 'Quiz de cores', 'Exercício com o estilo Quiz de cores'),
  figure('style-classique.png', 'Clássico', 'Exercício com o estilo Clássico'),
  figure('style-ludique-sombre.png', 'Lúdico, em modo escuro', 'Exercício com o estilo Lúdico em modo escuro'),
)}
<p>Nos estilos com modo escuro, o botão lua / sol da página permite ao aluno passar do modo claro para o modo escuro.</p>
${h3('O idioma dos alunos', 'langue-eleves')}
<p>Os botões e as mensagens da página («Check», «Your score is…») definem-se nos separadores de Configurar. Para os pôr todos de uma vez noutro idioma, escolha-o na lista «${libelle('Langue des élèves')}» da faixa do editor (ou na janela Configurar): o programa substitui os textos vistos pelos alunos (botões, mensagens, instruções) pelos desse idioma, sem mexer nas suas cores nem nos seus endereços. Confirme-os nos separadores e clique em «${libelle('OK')}». Para os manter nos próximos exercícios, clique também em «${libelle('💾 Enregistrer')}».</p>
<p>O idioma da interface do programa e o dos alunos são independentes: mudar um não muda o outro.</p>
`,
    },
    {
      id: 'papier',
      titre: `9. Imprimir e exportar (${libelle('Fiche papier')})`,
      corps: `<p>O comando «${libelle('Fiche papier')}», em «${libelle('Autres actions')}» (o botão «⋯» da barra de ferramentas), transforma o exercício aberto num documento para imprimir ou projetar. Existe em todos os editores, exceto no QSpeak. Escolha as opções, veja a «${libelle('Aperçu')}» e clique em «${libelle('Créer la fiche')}».</p>
${tableau(['Formato', 'Resultado'], [
  [libelle('Fiche PDF (imprimer via le navigateur)'), 'a ficha abre no seu navegador; imprima-a ou guarde-a em PDF a partir da janela de impressão'],
  [libelle('Document LibreOffice (.odt)'), 'um documento para retocar no LibreOffice Writer ou noutro processador de texto'],
  [libelle('Diaporama (.odp)'), 'uma apresentação para projetar na aula'],
  [libelle('Markdown (.md)'), 'um texto estruturado, para um site ou um caderno de notas'],
  [libelle('Texte (.txt)'), 'o texto simples do exercício'],
])}
${tableau(['Opção', 'Escolhas'], [
  [libelle('Taille :'), `${libelle('Compacte')}, ${libelle('Normale')} ou ${libelle('Large')}`],
  [libelle('En-tête nom / classe / date'), 'acrescenta no topo da ficha linhas para o nome, a turma e a data'],
  [libelle('Corrigé :'), `${libelle('Aucun')}, ${libelle('Inclus (dernière page)')} ou ${libelle('Fichier séparé')}`],
  [libelle('Versions :'), `${libelle('Une')} ou ${libelle('Deux (A/B)')}: a versão B apresenta as mesmas perguntas noutra ordem, para dois colegas de carteira`],
  [libelle('Version dys'), 'espaçamentos maiores, mais confortáveis para alunos com dislexia'],
  [libelle('Réponses QCM :'), `no QQuiz, o número de respostas por linha: ${libelle('Une par ligne')}, ${libelle('2 par ligne')}, ${libelle('4 par ligne')} ou automático`],
])}
<p>No QCloze, a caixa «${libelle('Banque de mots (réponses mélangées)')}» imprime a lista das palavras a colocar. No QMatch, a ficha apresenta as duas colunas, a da direita baralhada, para que o aluno ligue ou numere os pares. O programa propõe guardar a ficha com o nome do exercício seguido de <code>-papier</code>; a barra de estado confirma «${libelle('Fiche créée')}».</p>
<p><strong>Pacotes SCORM.</strong> O botão «${libelle('📦 SCORM (.zip)…')}» exporta o exercício como pacote SCORM, para carregar tal como está no Moodle ou noutra plataforma de aprendizagem (LMS): escolha a «${libelle('Version SCORM :')}» (${libelle('SCORM 1.2')} ou ${libelle('SCORM 2004 (4th Edition)')}) conforme o que a sua plataforma aceita. A nota do aluno passa então para a pauta da plataforma. Para uma unidade inteira, use ${menu('Fichier', 'Paquet SCORM...')} no The Kozt.</p>
${astuce('Sugestão.', 'Em caso de dúvida, escolha SCORM 1.2: é a versão mais aceite pelas plataformas.')}
`,
    },
    {
      id: 'ia',
      titre: '10. Preencher com IA',
      corps: `<p>O botão «${libelle('Remplir avec l’IA')}» ajuda-o a preencher um exercício a partir de um tema: prepara um pedido (um <em>prompt</em>) adaptado à ferramenta aberta e insere no exercício a resposta da IA. Indique o «${libelle('Thème / consigne')}», o «${libelle('Niveau')}» e o «${libelle('Nombre d’éléments')}»; também pode colar um texto de partida, a partir do qual o exercício será feito.</p>
<p>Há duas formas de trabalhar, à escolha na lista «${libelle('Mode')}»:</p>
<ul>
<li><strong>${libelle('Coller le prompt (aucun réseau)')}</strong>: clique em «${libelle('Fabriquer le prompt')}», copie o prompt para o assistente de IA da sua preferência e cole a resposta na caixa prevista. O programa não se liga a nada.</li>
<li><strong>Chamada direta</strong>: escolha um serviço, configure-o uma vez com «${libelle('⚙ Réglages…')}», e o programa contacta-o diretamente.</li>
</ul>
${tableau(['Serviço', 'O que é preciso'], [
  [libelle('Ollama (local)'), 'o Ollama instalado no seu computador, com pelo menos um modelo; nada sai do seu computador e não é preciso chave'],
  [libelle('Albert (API du portail)'), 'uma chave pedida no portal Albert, reservado a funcionários públicos franceses'],
  [`${libelle('OpenAI')}, ${libelle('Claude (Anthropic)')}, ${libelle('Gemini (Google)')}, ${libelle('Mistral')}`, 'uma chave pessoal criada no site do serviço; a utilização pode ser paga, a seu cargo'],
  [libelle('Autre service (adresse à saisir)'), 'um serviço que aceite o mesmo formato que a OpenAI: o seu endereço, a sua chave e o nome do modelo'],
])}
<p>O programa verifica a resposta antes de a inserir: uma resposta mal formada é recusada com uma mensagem que diz porquê. Se o exercício já tiver conteúdo, pede-lhe confirmação antes de o substituir. Também pode pedir vários exercícios de uma vez (de 1 a 5): são então guardados em ficheiros novos ao lado do exercício aberto, que não é alterado. A lista «${libelle('Rejouer une demande précédente')}» guarda os seus 10 últimos pedidos.</p>
${attention('A sua chave.', 'A chave de um serviço é guardada no porta-chaves da sua sessão, neste computador. Quando não há nenhum porta-chaves disponível, fica guardada no ficheiro <code>ia.json</code> da sua pasta de definições, legível apenas por si. Não a partilhe.')}
${attention('Reveja sempre.', 'Uma IA às vezes engana-se, e com toda a convicção. Reveja cada pergunta, cada resposta e cada comentário antes de dar o exercício aos seus alunos.')}
`,
    },
    {
      id: 'en-ligne',
      titre: '11. Publicar os seus exercícios num site',
      corps: `<p>Uma página de exercício é um simples ficheiro: para que os seus alunos lhe possam aceder, copie-a para um site, para o espaço da sua escola ou para uma disciplina da sua plataforma. Copie com ela tudo o que ela usa, mantendo a mesma organização de pastas.</p>
${tableau(['O que copiar', 'Porquê'], [
  ['a página <code>.htm</code>', 'é o exercício que o aluno abre'],
  ['as pastas <code>images</code>, <code>sounds</code> e <code>videos</code>', 'os ficheiros multimédia inseridos, que a página refere por endereços relativos'],
  ['a imagem de um exercício QMap', 'é copiada para junto da página'],
  ['a pasta <code>oral</code> de um exercício QSpeak', 'o motor de reconhecimento, uma vez por pasta de exercícios'],
  ['as outras páginas de uma série', 'para que os botões «Exercício seguinte» e «Índice» as encontrem'],
])}
<p>O ficheiro de trabalho (<code>.jmt</code>, <code>.jqz</code>…) não precisa de estar no site: guarde-o no seu computador.</p>
<p>O mais simples é preparar no seu computador uma pasta que já se pareça com o site: uma pasta por tema, as páginas lá dentro e as pastas de multimédia ao lado delas. Abra as páginas a partir dessa pasta para verificar tudo e depois copie a pasta inteira para o site, através do gestor de ficheiros do seu alojamento ou de um programa de transferência. Depois de copiar, volte a abrir as páginas a partir do site, se possível noutro dispositivo: é aí que se nota um nome mal escrito ou uma pasta esquecida.</p>
<p>Numa plataforma como o Moodle, também pode carregar a página e as suas pastas num recurso do tipo «ficheiro» ou «pasta» ou, mais simplesmente, carregar um pacote SCORM (capítulo 9): tudo aquilo de que a página precisa fica então no mesmo ficheiro <code>.zip</code>.</p>
${attention('Nomes de ficheiros.', 'Dê nomes simples aos seus ficheiros e pastas: letras sem acentos, algarismos e hífenes, sem espaços. Na maioria dos servidores, <code>Images</code> e <code>images</code> são duas pastas diferentes: respeite exatamente as maiúsculas e minúsculas dos nomes referidos pela página.')}
`,
    },
    {
      id: 'version-en-ligne',
      titre: '12. A versão online',
      corps: `<p>Esta edição do Quillamberton não tem versão online: o programa instala-se e usa-se no seu computador (ver o capítulo 2). O que se publica online são as páginas que cria, que funcionam em qualquer navegador, sem instalar nada.</p>
<p>Os seus alunos não precisam, portanto, de nenhuma conta nem de nenhum programa especial. Pode dar-lhes as páginas de várias formas: num site ou na plataforma digital da sua escola, numa disciplina do Moodle (ficheiros ou pacote SCORM), ou simplesmente copiadas para os computadores da sala. Neste último caso, basta um duplo clique na página, exceto no QSpeak, que exige uma página publicada num site em https.</p>
${h3('Para instalar a versão online no seu site')}
<p>Não há nada a instalar no seu site para que os exercícios funcionem: copie para lá as páginas e as suas pastas, como explica o capítulo 11. O programa em si não se coloca num site.</p>
`,
    },
    {
      id: 'hp7',
      titre: '13. Reutilizar exercícios do Hot Potatoes 7',
      corps: `<p>${menu('Fichier', 'Ouvrir...')} (${touche('Ctrl+O')}) abre os seus ficheiros do Hot Potatoes: cada ficheiro abre no editor da sua ferramenta, com o conteúdo e as definições. Depois pode alterá-lo, guardá-lo e criar a página com os estilos e os formatos do Quillamberton.</p>
${tableau(['Ficheiro do Hot Potatoes', 'Abre em'], [
  ['<code>.jmt</code> (associações)', 'QMatch, ou QMap para uma imagem com zonas'],
  ['<code>.jqz</code> (questionário)', 'QQuiz'],
  ['<code>.jcl</code> (texto com lacunas)', 'QCloze'],
  ['<code>.jmx</code> (frase baralhada)', 'QMix'],
  ['<code>.jcw</code> (palavras cruzadas)', 'QCross'],
  ['<code>.jms</code> (unidade do Masher)', 'The Kozt, que a lê mas não a volta a escrever: guarde-a como <code>.qbu</code>'],
])}
<p>Uma unidade do Masher refere os seus exercícios pelo caminho. Se tiver mudado o ficheiro <code>.jms</code> de sítio com os exercícios, o The Kozt encontra-os ao lado dele e informa-o; um exercício que não seja encontrado é assinalado, para que o retire da unidade ou volte a pôr o ficheiro no seu lugar.</p>
<p>O que se mantém compatível: o programa guarda estes ficheiros no seu formato de origem. Um ficheiro guardado pelo Quillamberton volta, portanto, a abrir no Hot Potatoes. O que é próprio do Quillamberton (o formato de página escolhido, as frases suplementares do QMix) fica guardado num comentário que o Hot Potatoes ignora. As páginas criadas, essas, são as do Quillamberton: não são idênticas às que o Hot Potatoes teria criado.</p>
${astuce('Sugestão.', 'Antes de reutilizar uma coleção antiga, faça uma cópia dela. Assim poderá comparar as páginas antigas com as novas.')}
`,
    },
    {
      id: 'problemes',
      titre: '14. Perguntas frequentes e problemas',
      corps: `${tableau(['Problema', 'O que experimentar'], [
  ['O sistema recusa-se a iniciar o programa, ou falta uma biblioteca', 'Na pasta do código-fonte, execute <code>make run</code>: instala os pacotes Debian em falta, volta a compilar o programa e inicia-o.'],
  ['O som não toca na página', 'Confirme que a pasta <code>sounds</code> foi copiada com a página e que o ficheiro está em mp3. Em alguns dispositivos, o primeiro som só toca depois de um clique do aluno.'],
  ['Uma imagem não aparece', 'Copie a pasta <code>images</code> com a página e respeite as maiúsculas do nome do ficheiro (capítulo 11).'],
  ['Aparece um aviso quando crio a página', 'O programa verifica o exercício antes de criar a página (uma pergunta sem resposta certa, um endereço vazio…). Leia a mensagem: pode corrigir ou criar a página mesmo assim.'],
  ['O botão «Exercício seguinte» leva a uma página que não existe', 'O endereço tem de ser relativo à pasta da página, e a página seguinte tem de ser copiada para o mesmo local no site (capítulo 7).'],
  ['Os acentos ou alguns caracteres aparecem mal', 'Use ' + menu('Insérer', 'Caractères spéciaux') + ' para as letras que não estão no seu teclado, e volte a criar a página com o programa em vez de a retocar noutro editor.'],
  ['Fechei sem guardar', 'O programa pergunta sempre antes de fechar um exercício alterado. Se respondeu que não queria guardar, as alterações perderam-se; o ficheiro mantém a última versão guardada. ' + menu('Fichier', 'Fichiers récents') + ' traz a janela inicial para a frente, onde um clique no ficheiro da lista de ficheiros recentes o volta a abrir.'],
  ['Quero alterar uma página já criada', 'Volte a abrir o ficheiro de trabalho (não a página <code>.htm</code>), altere-o e crie de novo a página com o mesmo nome: a nova substitui a antiga.'],
  ['O programa não arranca no Linux', 'Inicie-o a partir de um terminal com <code>build/quillamberton</code> para ler a mensagem de erro; o registo de erros está na pasta <code>Quillamberton-logs</code> da sua pasta temporária.'],
])}
<p>Antes de comunicar um problema, anote a mensagem exata e a ferramenta utilizada e, se possível, guarde o ficheiro de trabalho em causa: com eles, é possível reproduzir o problema.</p>
`,
    },
    {
      id: 'raccourcis',
      titre: '15. Atalhos de teclado',
      corps: `<p>Estes atalhos funcionam em todos os editores; os do menu ${menu('Fichier')} aparecem também ao lado dos comandos.</p>
${raccourcis(['Teclas', 'Efeito'], [
  ['Ctrl+N', 'novo exercício'],
  ['Ctrl+O', 'abrir um ficheiro'],
  ['Ctrl+S', 'guardar'],
  ['Ctrl+Shift+S', 'guardar com outro nome'],
  ['Ctrl+Z', 'anular a última alteração'],
  ['Ctrl+Y', 'refazer'],
  ['Ctrl+Shift+Z', 'refazer, também'],
  ['Ctrl+P', 'pré-visualização da página do aluno'],
  ['Ctrl+E', 'criar a página no formato escolhido na lista da faixa do editor'],
  ['Ctrl+W', `criar a página no primeiro formato do menu ${menu('Fichier')}`],
  ['Ctrl+D', 'criar a página com arrastar e largar (só QMatch e QMix)'],
  ['F8', 'abrir Configurar'],
  ['Ctrl+K', 'inserir uma ligação'],
  ['Ctrl+B', 'negrito'],
  ['Ctrl+I', 'itálico'],
  ['Ctrl+U', 'sublinhado'],
  ['Ctrl+Q', 'fechar a janela'],
  ['F10', 'entrar nos menus'],
  ['Escape', 'fechar Configurar, a pré-visualização ou uma pequena janela de introdução'],
  ['Enter', 'na grelha do QCross: mudar o sentido da escrita'],
  ['Delete', 'no QMap: eliminar a zona escolhida'],
], { Escape: 'Esc', Enter: 'Enter', Delete: 'Delete' })}
`,
    },
    {
      id: 'glossaire',
      titre: '16. Pequeno glossário',
      corps: `${tableau(null, [
  ['<strong>Ficheiro de trabalho</strong>', 'o ficheiro que guarda (<code>.jmt</code>, <code>.jqz</code>, <code>.jcl</code>…) e que volta a abrir no editor para alterar o exercício.'],
  ['<strong>Página Web</strong>', 'o ficheiro <code>.htm</code> criado a partir do ficheiro de trabalho, que entrega aos alunos.'],
  ['<strong>Navegador</strong>', 'o programa que mostra as páginas Web: Firefox, Chromium, Chrome, Edge, Safari…'],
  ['<strong>Endereço relativo</strong>', 'um caminho escrito a partir da pasta da página, como <code>sounds/red.mp3</code> ou <code>exercicio2.htm</code>; continua certo quando copia a pasta para outro lado.'],
  ['<strong>Lacuna</strong>', 'no QCloze, uma palavra retirada do texto que o aluno tem de encontrar.'],
  ['<strong>Pista</strong>', 'uma ajuda que o aluno pode pedir: a letra seguinte, uma definição, uma explicação.'],
  ['<strong>Comentário</strong>', 'o texto mostrado ao aluno depois de uma resposta, para lhe explicar porque está certa ou errada.'],
  ['<strong>Código de cor</strong>', 'uma cor escrita em hexadecimal, <code>#RRGGBB</code>: <code>#A95732</code> é um castanho-alaranjado.'],
  ['<strong>Versão portátil</strong>', 'um programa que arranca sem instalador. É o caso desta edição para Linux: <code>build/quillamberton</code> arranca a partir da pasta do código-fonte (só as bibliotecas Debian de que precisa são instaladas no sistema); é também por isso que as atualizações se fazem voltando a compilar o programa.'],
  ['<strong>Unidade</strong>', 'vários exercícios reunidos pelo The Kozt, com uma página de índice e botões «Seguinte».'],
  ['<strong>Página de índice</strong>', 'a página de uma unidade (por exemplo <code>index.htm</code>) que leva aos seus exercícios e mostra os que já foram feitos.'],
])}
${h3('Os exemplos fornecidos')}
<p>Os exemplos estão na pasta <code>manuel/exemples</code> do código-fonte do programa. Abra-os com ${menu('Fichier', 'Ouvrir...')}; guarde as suas alterações com outro nome, na sua própria pasta. Os sons dos cartões de memorização e do ditado estão na pasta <code>sounds</code> dos exemplos; a imagem dos três exemplos do QMap, <code>pomme-de-terre.png</code>, está ao lado deles.</p>
${tableau(['Ficheiro', 'Ferramenta', 'Conteúdo'], EXEMPLES.map(([f, o, c]) => [`<code>${f}</code>`, o, c.pt]))}
`,
    },
  ],
};
