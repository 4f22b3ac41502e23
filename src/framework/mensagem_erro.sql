select zelta.pkg_erro__mensagem_erro(:MENSAGEM) mensagem
